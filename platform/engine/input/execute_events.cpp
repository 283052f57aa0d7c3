#include "platform/base/system/log.h"
#include "platform/engine/input/event_handlers.h"

namespace engine {
namespace {

bool Hears(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  return behaviour && behaviour->IsActiveAndEnabled() && !component.IsDestroyed();
}

}  // namespace

bool ExecuteEvents::Deliver(const Ref<SceneObject>& target,
                            const std::function<bool(Component&)>& call) {
  if (!target || !target->IsActiveInHierarchy()) return false;
  const auto components = target->GetComponents(ClassOf<Behaviour>());
  bool handled = false;
  for (const Ref<Component>& component : components) {
    if (!component || !Hears(*component)) continue;
    Log::Guard([&] { handled = call(*component) || handled; });
  }
  return handled;
}

bool ExecuteEvents::HasHandler(const SceneObject& object,
                               const std::function<bool(Component&)>& test) {
  if (!object.IsActiveInHierarchy()) return false;
  for (const Ref<Component>& component : object.GetComponents(ClassOf<Behaviour>())) {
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
