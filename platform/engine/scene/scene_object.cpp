/*
 * Keeps the object tree, the components of each object and the derived activity flags in step. An
 * object belongs in one sibling list, its parent's children or the world's roots, and Siblings
 * picks it from _parent. Components enter through Adopt, which sets their owner and sees to it
 * that the object has a single Transform. A change of activity first updates the flags of the
 * whole affected subtree and then lets the behaviours react. Lookups by type all go through Visit,
 * and destruction is left to the world.
 */
#include "platform/engine/scene/scene_object.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/scene/world.h"

namespace engine {
namespace {

// Goes up by one for each object whose flag flips: hiding an object with three active children
// adds 4. Equal counts at two moments mean that nothing changed between them.
uint64_t activityChanges = 0;

// Searches depth first, an object before its children. The first name may match at any depth, and
// the rest of the path is resolved from there. If the rest leads nowhere, or to an inactive
// object, the search goes on below the match.
Ref<SceneObject> FindBelow(const std::vector<SceneObject*>& objects, std::string_view name,
                           std::string_view rest) {
  for (SceneObject* object : objects) {
    if (!object->IsActiveInHierarchy()) continue;
    const auto match = object->Name() == name ? object->GetTransform().Find(rest) : nullptr;
    if (match && match->Owner().IsActiveInHierarchy()) return match->Owner();
    if (auto found = FindBelow(object->Children(), name, rest)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(const std::string& name, const Ref<Transform>& parent) {
  SceneObject& object = Global<World>().NewObject();
  object._name = name;
  // The Transform has to be the first component: ReplaceTransform takes it from the front of the
  // list.
  object.AddComponent<Transform>();
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

Ref<SceneObject> SceneObject::Find(const std::string& path) {
  // "Root/Panel/Icon" splits into "Root" and "Panel/Icon". Without a slash the whole path is the
  // name and the rest is empty. The substrings are temporaries that last until the call returns,
  // as long as the views into them are used.
  const size_t slash = path.find('/');
  return FindBelow(Global<World>().roots, path.substr(0, slash),
                   slash == path.npos ? "" : path.substr(slash + 1));
}

uint64_t SceneObject::ActivityCount() { return activityChanges; }

size_t SceneObject::LiveCount() { return Global<World>().ObjectCount(); }

void SceneObject::SetActive(bool active) {
  // Under an inactive parent only this flag changes; the object shows it once the parent becomes
  // active.
  _active = active;
  RefreshActive();
}

// The mark goes on the topmost object, because the whole tree is spared together.
void SceneObject::KeepAcrossScenes() { _parent ? _parent->KeepAcrossScenes() : void(_kept = true); }

Ref<Component> SceneObject::AddComponent(const Class& type) {
  if (!type.IsA(ClassOf<Component>()) || !type.construct) {
    throw ArgumentError(type.Name() + " cannot be added as a component");
  }
  return Adopt(std::unique_ptr<Component>(static_cast<Component*>(type.construct())));
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  if (_dying) throw NullError("the object '" + _name + "' has been destroyed");
  component->_owner = this;
  // The result may be the transform that was there before, so callers have to use what is returned
  // and not what they passed in.
  if (dynamic_cast<Transform*>(component.get())) return ReplaceTransform(std::move(component));
  // The transform is upgraded before the component joins the list, so the component's first hook
  // already finds the kind it needs.
  if (const Class* needed = component->NeededTransform();
      needed && _transform && !needed->IsInstance(*_transform)) {
    auto upgrade = std::unique_ptr<Component>(static_cast<Component*>(needed->construct()));
    upgrade->_owner = this;
    ReplaceTransform(std::move(upgrade));
  }
  // The reference is to the component and not to its slot, so it stays valid if a hook in
  // Reconcile adds more components and the list grows.
  Component& added = *_components.emplace_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) behaviour->Reconcile();
  return added;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> component) {
  // Only an exact Transform is replaced. An object that already has a derived one keeps it, and
  // the newcomer is discarded.
  if (_transform && typeid(*_transform) != typeid(Transform)) return *_transform;
  Transform* plain = std::exchange(_transform, static_cast<Transform*>(component.get()));
  if (!plain) return *_components.emplace_back(std::move(component));

  plain->Invalidate();
  plain->HandOverHandles(*_transform);
  // The world takes the old transform instead of it being deleted here, since its pose is read
  // just below.
  Global<World>().Bury(std::exchange(_components.front(), std::move(component)));
  _transform->SetLocalPosition(plain->LocalPosition());
  _transform->SetLocalRotation(plain->LocalRotation());
  _transform->SetLocalScale(plain->LocalScale());
  return *_transform;
}

// Answers false as soon as the visitor does, which ends the whole walk. The starting object is
// visited even when it is inactive. The visitor must not add components to the object being
// walked, as that could move the list under the loop.
bool SceneObject::Visit(Search search, bool inactiveToo,
                        const std::function<bool(Component&)>& visit) const {
  for (const auto& component : _components) {
    if (!component->IsDestroyed() && !visit(*component)) return false;
  }
  if (search == Search::Children) {
    // Tests the child's own flag and not the one for the hierarchy, so a search that starts inside
    // an inactive tree still finds children that are themselves switched on. A skipped child takes
    // its subtree with it.
    return std::ranges::all_of(_children, [&](const SceneObject* child) {
      return !(child->_active || inactiveToo) || child->Visit(search, inactiveToo, visit);
    });
  }
  const SceneObject* next = search == Search::Parents ? _parent : nullptr;
  while (next && !next->_activeInHierarchy && !inactiveToo) next = next->_parent;
  return !next || next->Visit(search, inactiveToo, visit);
}

std::vector<Ref<Component>> SceneObject::GetComponents(const Class& type, Search search,
                                                       bool inactiveToo) const {
  std::vector<Ref<Component>> found;
  Visit(search, inactiveToo, [&](Component& component) {
    if (type.IsInstance(component)) found.emplace_back(component);
    return true;
  });
  return found;
}

void SceneObject::GetComponents(const Class& type, std::vector<Ref<Component>>& into, Search search,
                                bool inactiveToo) const {
  into.clear();
  Visit(search, inactiveToo, [&](Component& component) {
    if (type.IsInstance(component)) into.emplace_back(component);
    return true;
  });
}

Ref<Component> SceneObject::GetComponent(const Class& type, Search search, bool inactiveToo) const {
  Ref<Component> found;
  Visit(search, inactiveToo, [&](Component& component) {
    if (type.IsInstance(component)) found = component;
    return !found;
  });
  return found;
}

bool SceneObject::Deliver(const std::string& method, const std::string& text) {
  bool delivered = false;
  const Value argument = text;
  // Works on a list of handles, because a called method may add or destroy components; a handle
  // whose component has gone tests false and is passed over.
  for (const auto& component : GetComponents(ClassOf<Component>())) {
    const Member* member = component ? component->GetClass().FindMember(method) : nullptr;
    if (!member) continue;
    delivered = true;
    Log::Guard([&] { member->Call(component, {&argument, 1}); });
  }
  return delivered;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : Global<World>().roots;
}

// All checks come before Detach, so a throw leaves the tree as it was. Moving A below its
// grandchild C walks C, B, A and fails at A; an object given as its own parent fails at the first
// step. The activity flags are not touched here.
bool SceneObject::Attach(SceneObject* parent) {
  if (parent == _parent) return false;
  if (_dying || (parent && parent->_dying)) {
    throw NullError("'" + _name + "' cannot be moved: it or the new parent is being destroyed");
  }
  for (const SceneObject* above = parent; above; above = above->_parent) {
    if (above == this) throw ArgumentError("'" + _name + "' cannot become its own descendant");
  }
  Detach();
  _parent = parent;
  Siblings().push_back(this);
  return true;
}

void SceneObject::Detach() {
  auto& siblings = Siblings();
  // From the back: it is nearly always a newcomer that moves.
  const auto self = std::find(siblings.rbegin(), siblings.rend(), this);
  // The base of a reverse iterator lies one element further on. In {a, b, c} with self at b,
  // base() is at c, and stepping once more first gives b.
  if (self != siblings.rend()) siblings.erase(std::next(self).base());
  _parent = nullptr;
}

void SceneObject::RefreshActive() {
  // Every flag is right before the first hook runs.
  std::vector<Behaviour*> behaviours;
  CollectChanged(behaviours);
  for (Behaviour* behaviour : behaviours) behaviour->Reconcile();
}

void SceneObject::CollectChanged(std::vector<Behaviour*>& behaviours) {
  const bool active = _active && !_dormant && !_dying && (!_parent || _parent->_activeInHierarchy);
  // A child's flag depends on its own state and its parent's flag, so below an object that did not
  // change there is nothing to do. For the same reason the parent's flag is set before the
  // children are visited.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  ++activityChanges;
  for (const auto& component : _components) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
      behaviours.push_back(behaviour);
  }
  for (SceneObject* child : _children) child->CollectChanged(behaviours);
}

void Destroy(const Value& target) {
  if (target.As<Ref<Object>>()) Global<World>().Doom(*target.GetObject());
}

void DestroyNow(const Value& target) {
  if (target.As<Ref<Object>>()) Global<World>().DestroyNow(*target.GetObject());
}

}  // namespace engine
