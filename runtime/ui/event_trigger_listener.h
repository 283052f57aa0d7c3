// Pointer listeners for scripts: numbered callbacks for click, down, up, enter and exit on any
// scene object, in chains that run in order, a top-priority callback in front.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/input/event_trigger.h"
#include "runtime/host/framework_component.h"

namespace Framework {

// Callbacks without arguments that run in order.
class UICallbackChain : public base::Object {
 public:
  using Callback = std::shared_ptr<const std::function<void()>>;

  void Combine(Callback callback, bool inFront);
  // Every entry that is this callback.
  void Remove(const Callback& callback);
  bool IsEmpty() const { return _callbacks.empty(); }
  size_t Count() const { return _callbacks.size(); }
  // Over a copy: a callback that changes the chain does not disturb this run.
  void Invoke() const;

 private:
  std::vector<Callback> _callbacks;
};

class EventTriggerListener : public engine::EventTrigger {
 public:
  UICallbackChain onPointerClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit;

  // The object's own, added when it has none.
  static base::Ref<EventTriggerListener> Get(engine::SceneObject& object);

  // The pointer data is not passed on.
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
};

class EventTriggerManager : public FrameworkComponent {
 public:
  static inline base::Ref<EventTriggerManager> Instance;

  using Field = UICallbackChain EventTriggerListener::*;

  // 0, using no number, for a missing or destroyed object or a missing function.
  int AddListener(Field field, const base::Ref<engine::SceneObject>& object,
                  const base::Function& function, bool topPriority);
  // Nothing for a missing object, or a number not handed out for that kind and object.
  void RemoveListener(Field field, const base::Ref<engine::SceneObject>& object, int number);

  // Forgets the numbers; the callbacks already combined keep firing.
  void Restart() override { _listenerDict.clear(); }

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override { _listenerDict.clear(); }

 private:
  int _increment = 0;
  std::map<int, UICallbackChain::Callback> _listenerDict;
};

}  // namespace Framework
