/*
 * Forwards the engine's shared finger gestures to one script table. Initialize stores the table
 * and adds one callback per gesture, noting each event and id; Detach uses those notes to undo it
 * all. Every callback ends in Call, which does nothing without a table.
 */
#include "runtime/ui/touch_bridge.h"

#include "platform/engine/input/gestures.h"

namespace Framework {

template <class... A>
void TouchBridge::Call(const char* name, const A&... arguments) const {
  // Kept for the call: the function may detach the bridge.
  const base::Table table = _touchManager;
  if (!table) return;
  // Looked up by name at each gesture, so a function the script replaces later is used from the
  // next gesture on. The table goes first, as the method's self.
  const base::Function function = table.GetFunction(base::Value(name));
  function(table, arguments...);
}

void TouchBridge::Initialize(const base::Table& table) {
  Detach();
  _touchManager = table;
  using G = engine::Gestures;
  // Each callback tests this reference before using it, so a gesture that finds the bridge gone
  // does nothing.
  const base::Ref<TouchBridge> self(this);
  const auto position = [&](base::Listeners<base::Vector2>& event, const char* name) {
    const base::ListenerId id = event.Add([self, name](base::Vector2 at) {
      if (self) self.Get()->Call(name, at);
    });
    _subscriptions.push_back({base::Ref<base::ListenerList>(&event), id});
  };
  position(G::OnFingerDown(), "onFingerDown");
  position(G::OnFingerUp(), "onFingerUp");
  position(G::OnFingerTap(), "onFingerTap");
  position(G::OnFingerHeldDown(), "onFingerHeldDown");
  position(G::OnFingerHeldUp(), "onFingerHeldUp");
  position(G::OnFingerDrag(), "onFingerDrag");
  _subscriptions.push_back({base::Ref<base::ListenerList>(&G::OnFingerSwipe()),
                            G::OnFingerSwipe().Add([self](base::Vector2 at, base::Vector2 delta) {
                              if (self) self.Get()->Call("onFingerSwipe", at, delta);
                            })});
  _subscriptions.push_back(
      {base::Ref<base::ListenerList>(&G::OnPinch()), G::OnPinch().Add([self](float scale) {
         if (self) self.Get()->Call("onPinch", scale);
       })});
}

void TouchBridge::Detach() {
  // Several paths lead here, such as OnManagerDestroy followed by OnDestroy; clearing the field
  // keeps the second from releasing the table again.
  if (_touchManager) {
    _touchManager.Release();
    _touchManager = nullptr;
  }
  for (const Subscription& subscription : _subscriptions) {
    if (subscription.event) subscription.event.Get()->Remove(subscription.id);
  }
  _subscriptions.clear();
}

}  // namespace Framework
