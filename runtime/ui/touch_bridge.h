// Hands finger gestures to one script table, by calling its functions as methods: "onFingerDown",
// "onFingerUp", "onFingerTap", "onFingerSwipe" (position and swipe delta), "onFingerHeldDown",
// "onFingerHeldUp", "onPinch" (this frame's scale factor) and "onFingerDrag". The calls are not
// guarded: a missing function or a failure inside Lua reaches the gesture dispatch.
#pragma once

#include <vector>

#include "platform/base/types/listeners.h"
#include "platform/base/types/value.h"
#include "runtime/host/framework_component.h"

namespace Framework {

class TouchBridge : public FrameworkComponent {
 public:
  static inline base::Ref<TouchBridge> Instance;

  // A second call detaches first, so that the earlier table is released and no gesture is
  // handed over twice.
  void Initialize(const base::Table& table);
  // Releases the table and unsubscribes; nothing when nothing was subscribed.
  void OnManagerDestroy() { Detach(); }
  void Restart() override { Detach(); }

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override { Detach(); }

 private:
  void Detach();
  template <class... A>
  void Call(const char* name, const A&... arguments) const;

  base::Table _touchManager;
  struct Subscription {
    base::Ref<base::ListenerList> event;  // gone once the gestures were reset
    base::ListenerId id;
  };
  std::vector<Subscription> _subscriptions;
};

}  // namespace Framework
