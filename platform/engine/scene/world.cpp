/*
 * Owns the scene objects, runs the hooks of their behaviours and takes them apart. A behaviour
 * passes through Enlist twice: first it waits in _starts, then RunStarts marks it started and
 * Enlist puts it in the lists that RunHook walks. Doom only marks and queues a target for
 * FinishFrame, while DestroyNow acts at once. Either way, destroyed objects and components are
 * buried and their memory is freed in FinishFrame, so bare pointers held by a running loop stay
 * readable until then.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>

#include "platform/base/system/log.h"
#include "platform/engine/assets/asset.h"

namespace engine {
namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
  tree.push_back(&object);
  for (SceneObject* child : object.Children()) CollectTree(*child, tree);
}

void RequireDestroyable(const Object& target) {
  const bool destroyable = dynamic_cast<const SceneObject*>(&target) ||
                           dynamic_cast<const Component*>(&target) ||
                           dynamic_cast<const Asset*>(&target);
  if (!destroyable || dynamic_cast<const Transform*>(&target)) {
    throw ArgumentError(target.GetClass().Name() + " cannot be destroyed");
  }
}

// Stable, and in place: the lists are short and mostly in order already.
void SortByOrder(std::vector<Ref<Behaviour>>& list) {
  const auto order = [](const Ref<Behaviour>& each) { return each ? each->UpdateOrder() : 0; };
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && order(list[j - 1]) > order(list[j]); --j) {
      std::swap(list[j - 1], list[j]);
    }
  }
}

}  // namespace

// A destruction that throws here, in the last frame, has nothing left to report to.
World::~World() {  // NOLINT(bugprone-exception-escape)
  while (!roots.empty()) DestroyObject(*roots.back());
  FinishFrame();
}

SceneObject& World::NewObject() {
  auto object = std::make_unique<SceneObject>();
  SceneObject& added = *roots.emplace_back(object.get());
  // This map holds the ownership, `roots` only a pointer; DestroyObject later extracts the entry
  // by address.
  _objects.emplace(&added, std::move(object));
  return added;
}

void World::Doom(Object& target) {
  RequireDestroyable(target);
  if (auto* object = dynamic_cast<SceneObject*>(&target)) object->_doomed = true;
  if (auto* component = dynamic_cast<Component*>(&target)) component->_doomed = true;
  _doomed.emplace_back(target);
}

void World::DestroyNow(Object& target) {
  RequireDestroyable(target);
  if (auto* object = dynamic_cast<SceneObject*>(&target)) return DestroyObject(*object);
  if (auto* component = dynamic_cast<Component*>(&target)) return DestroyComponent(*component);
  static_cast<Asset&>(target).Unload();
}

void World::Clear(bool keptToo) {
  // A copy, because destroying a root changes `roots`. A hook may also give a later root a parent,
  // hence the test of _parent inside the loop.
  for (SceneObject* root : std::vector(roots)) {
    if (!root->_parent && !root->_dormant && (keptToo || !root->_kept)) DestroyObject(*root);
  }
}

void World::DestroyObject(SceneObject& root) {
  if (root._dying) return;
  // A dying object takes no new component, child or parent, so these lists stay whole.
  std::vector<SceneObject*> tree;
  CollectTree(root, tree);
  std::vector<Component*> components;
  for (SceneObject* object : tree) {
    // The whole tree is marked before the first hook runs, so a hook that destroys another object
    // of the tree returns at once.
    object->_doomed = object->_dying = true;
    for (const auto& component : object->_components) components.push_back(component.get());
  }
  root.RefreshActive();
  for (Component* component : components) Retire(*component);

  root.Detach();
  // Only after every Retire, so that an OnDestroy can still reach the other components of the
  // tree.
  for (Component* component : components) component->MarkDestroyed();
  for (SceneObject* object : tree) {
    object->MarkDestroyed();
    if (auto entry = _objects.extract(object)) Bury(std::move(entry.mapped()));
  }
}

void World::DestroyComponent(Component& component) {
  if (component._dying) return;
  Retire(component);
  component.MarkDestroyed();
  auto& siblings = component.Owner()._components;
  // Looked up after Retire, since OnDestroy may have changed the list. The pointer is moved to the
  // buried ones before the erase, which would otherwise free the component.
  const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Bury(std::move(*entry));
  siblings.erase(entry);
}

void World::Retire(Component& component) {
  // Set before any hook, so that a destruction asked for from within OnDestroy does not run it
  // twice.
  if (std::exchange(component._dying, true)) return;
  component._doomed = true;
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  behaviour->Reconcile();
  if (behaviour->_woken) Log::Guard([&] { behaviour->OnDestroy(); });
  // Comes after OnDestroy, so routines begun there are stopped too.
  behaviour->StopAllRoutines();
}

void World::Enlist(Behaviour& behaviour) {
  // _earliestStart is 0 except while RunStarts runs. What is enlisted from an OnStart in frame 7
  // therefore gets 8, and a second RunStarts in frame 7 puts it back.
  if (!behaviour._started) return _starts.push_back({behaviour, _earliestStart});
  for (int hook = 0; hook < 3; ++hook) {
    if (behaviour._ignores[hook] || std::exchange(behaviour._listed[hook], true)) continue;
    auto& list = _hooked[hook];
    // Comparing with the last entry is enough to notice disorder: after orders 0 and 10, a
    // newcomer of 5 sets the flag.
    if (!list.empty() && list.back() && list.back()->UpdateOrder() > behaviour.UpdateOrder()) {
      _unsorted[hook] = true;
    }
    list.emplace_back(behaviour);
  }
}

void World::RunStarts(int frame) {
  if (_starts.empty()) return;
  _earliestStart = frame + 1;
  // The list is taken out first, because OnStart may enlist others while this loop runs.
  for (const PendingStart& pending : std::exchange(_starts, {})) {
    Behaviour* behaviour = pending.behaviour.Get();
    if (!behaviour || !behaviour->_live || behaviour->_started) continue;
    if (pending.frame > frame) {
      _starts.push_back(pending);
      continue;
    }
    // Must precede Enlist, which would otherwise queue the behaviour for a start again.
    behaviour->_started = true;
    Enlist(*behaviour);
    Log::Guard([&] { behaviour->OnStart(); });
  }
  _earliestStart = 0;
}

void World::RunHook(Hook hook) {
  static constexpr void (Behaviour::* kHooks[])() = {
      &Behaviour::OnFixedUpdate, &Behaviour::OnUpdate, &Behaviour::OnLateUpdate};
  const int index = static_cast<int>(hook);
  auto& list = _hooked[index];
  if (std::exchange(_unsorted[index], false)) SortByOrder(list);
  // The count is fixed beforehand, so behaviours that join during the walk wait for the next one.
  // An index survives the list's reallocation where an iterator would not.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Behaviour* behaviour = list[i].Get();
    if (behaviour && behaviour->_live) Log::Guard([&] { (behaviour->*kHooks[index])(); });
  }
  // The assignment also clears _listed for a behaviour that leaves, which lets Enlist add it again
  // later.
  std::erase_if(list, [index](const Ref<Behaviour>& each) {
    return !each || !(each->_listed[index] = each->_live && !each->_ignores[index]);
  });
}

void World::FinishFrame() {
  // Repeats because an OnDestroy may doom further targets and so refill the lists.
  while (!_doomed.empty() || !_buried.empty()) {
    for (const Value& target : std::exchange(_doomed, {})) {
      if (Object* object = target.GetObject()) DestroyNow(*object);
    }
    std::exchange(_buried, {}).clear();
  }
}

void World::Tell(const std::function<void(Behaviour&)>& hook) {
  // Gathered before the first call, as hooks may create or destroy objects. Each entry is checked
  // again at its turn, so one destroyed or deactivated by an earlier hook is passed over.
  std::vector<Ref<Component>> all;
  for (const SceneObject* root : roots) {
    const auto found = root->GetComponents(ClassOf<Behaviour>(), SceneObject::Search::Children);
    all.insert(all.end(), found.begin(), found.end());
  }
  for (const auto& component : all) {
    auto* behaviour = static_cast<Behaviour*>(component.Get());
    if (behaviour && behaviour->Owner().IsActiveInHierarchy())
      Log::Guard([&] { hook(*behaviour); });
  }
}

void World::TellPause(bool paused) {
  Tell([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void World::TellFocus(bool focused) {
  Tell([focused](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

void World::TellQuit() {
  Tell([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

}  // namespace engine
