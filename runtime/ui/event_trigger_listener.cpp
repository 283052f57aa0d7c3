/*
 * Keeps each pointer callback in two places: in a chain on the object's listener component, which
 * fires it, and in the manager's map, which ties it to a number. AddListener wraps the script
 * function once and shares that one pointer between both, so RemoveListener can go from number to
 * pointer and erase the matching chain entry. Pointer events run their chain directly and never
 * consult the map.
 */
#include "runtime/ui/event_trigger_listener.h"

#include <algorithm>

#include "runtime/ui/lua_delegate_creator.h"

namespace Framework {

// With A, B in the chain, putting C in front gives C, A, B, and then D in front gives D, C, A, B:
// the newest front callback runs first.
void UICallbackChain::Combine(Callback callback, bool inFront) {
  _callbacks.insert(inFront ? _callbacks.begin() : _callbacks.end(), std::move(callback));
}

void UICallbackChain::Remove(const Callback& callback) { std::erase(_callbacks, callback); }

void UICallbackChain::Invoke() const {
  // The copied pointers also keep a callback alive when it removes itself while running.
  const std::vector<Callback> callbacks = _callbacks;
  for (const auto& callback : callbacks) (*callback)();
}

base::Ref<EventTriggerListener> EventTriggerListener::Get(engine::SceneObject& object) {
  if (auto found = object.GetComponent<EventTriggerListener>()) return found;
  return object.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) { onPointerClick.Invoke(); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { onPointerDown.Invoke(); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { onPointerUp.Invoke(); }
void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { onPointerEnter.Invoke(); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { onPointerExit.Invoke(); }

int EventTriggerManager::AddListener(Field field, const base::Ref<engine::SceneObject>& object,
                                     const base::Function& function, bool topPriority) {
  if (!object || !function) return 0;
  auto callback = std::make_shared<const std::function<void()>>(LuaDelageteCreator::Void(function));
  // Counting up before use makes the first number 1, which leaves 0 free to mean that nothing was
  // added.
  const int number = ++_increment;
  _listenerDict[number] = callback;
  ((*EventTriggerListener::Get(*object.Get())).*field).Combine(std::move(callback), topPriority);
  return number;
}

void EventTriggerManager::RemoveListener(Field field, const base::Ref<engine::SceneObject>& object,
                                         int number) {
  if (!object) return;
  const auto listener = EventTriggerListener::Get(*object.Get());
  const auto found = _listenerDict.find(number);
  if (found != _listenerDict.end()) ((*listener).*field).Remove(found->second);
}

}  // namespace Framework
