/*
 * Events store neither the selection nor a camera: the current event system holds the one, and the
 * raycaster behind a hit gives the other.
 */
#include "platform/engine/input/event_data.h"

#include "platform/engine/input/event_system.h"

namespace engine {

Ref<SceneObject> BaseEventData::SelectedObject() const {
  // Without a current system, reading gives null and setting does nothing.
  const Ref<EventSystem> system = EventSystem::Current();
  return system ? system->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(const Ref<SceneObject>& object) {
  if (const Ref<EventSystem> system = EventSystem::Current()) {
    system->SetSelectedGameObject(object);
  }
}

Ref<Camera> PointerEventData::EnterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

Ref<Camera> PointerEventData::PressEventCamera() const {
  // Uses the press's hit, wherever the pointer is now.
  return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

}  // namespace engine
