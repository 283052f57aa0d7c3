/*
 * Records what listeners decide about an event in flags that its methods can only raise, so a
 * later listener cannot take back a stop or a refusal.
 */
#include "kq/event/event.h"

namespace kq {

// `Target` copies the parameter before `CurrentTarget` moves from it, an order that the member
// declarations fix.
Event::Event(base::Value target, std::optional<std::string> type, bool bubble,
             std::optional<base::List> args)
    : Target(target),
      Type(std::move(type)),
      Args(std::move(args)),
      CurrentTarget(std::move(target)),
      _isStopBubble(!bubble) {}

Event& Event::StopBubble() {
  _isStopBubble = true;
  return *this;
}

// Stopping at once also stops the bubbling.
Event& Event::StopImmediate() {
  _isStopBubble = true;
  _isStopImmediate = true;
  return *this;
}

Event& Event::PreventDefault() {
  _isPreventDefault = true;
  return *this;
}

std::string Event::ToString() const { return "Event " + Type.value_or("(signal)"); }

}  // namespace kq
