#include <deque>

#include "platform/base/system/log.h"
#include "platform/engine/input/event_handlers.h"

namespace engine {
namespace {

// The components of an object, in lists that are kept so that delivering allocates nothing. A
// handler may deliver another event meanwhile, which takes the next list.
class Snapshot {
 public:
  explicit Snapshot(const SceneObject& object) : _list(Take()) {
    object.GetComponents(ClassOf<Behaviour>(), _list);
  }
  ~Snapshot() {
    _list.clear();
    --Depth();
  }
  const std::vector<Ref<Component>>& Components() const { return _list; }

 private:
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
  // A deque, so that the lists of the deliveries under way stay where they are as it grows.
  static std::vector<Ref<Component>>& Take() {
    static std::deque<std::vector<Ref<Component>>> lists;
    const int depth = Depth()++;
    if (int(lists.size()) <= depth) lists.resize(size_t(depth) + 1);
    return lists[size_t(depth)];
  }

  std::vector<Ref<Component>>& _list;
};

bool Hears(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  return behaviour && behaviour->IsActiveAndEnabled() && !component.IsDestroyed();
}

}  // namespace

bool ExecuteEvents::Deliver(const Ref<SceneObject>& target,
                            const std::function<bool(Component&)>& call) {
  if (!target || !target->IsActiveInHierarchy()) return false;
  const Snapshot snapshot(*target);
  bool handled = false;
  for (const Ref<Component>& component : snapshot.Components()) {
    if (!component || !Hears(*component)) continue;
    Log::Guard([&] { handled = call(*component) || handled; });
  }
  return handled;
}

bool ExecuteEvents::HasHandler(const SceneObject& object,
                               const std::function<bool(Component&)>& test) {
  if (!object.IsActiveInHierarchy()) return false;
  const Snapshot snapshot(object);
  for (const Ref<Component>& component : snapshot.Components()) {
    if (Hears(*component) && test(*component)) return true;
  }
  return false;
}

Ref<SceneObject> ExecuteEvents::FindUp(const Ref<SceneObject>& target,
                                       const std::function<bool(Component&)>& test) {
  for (Ref<SceneObject> object = target; object;) {
    if (HasHandler(*object, test)) return object;
    const Ref<Transform> parent = object->GetTransform().Parent();
    object = parent ? Ref<SceneObject>(&parent->Owner()) : nullptr;
  }
  return nullptr;
}

}  // namespace engine
