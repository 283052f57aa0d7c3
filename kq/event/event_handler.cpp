#include "kq/event/event_handler.h"

#include "kq/event/event.h"

namespace kq {

EventHandler::EventHandler(base::Function function) : _function(std::move(function)) {}

EventHandler::EventHandler(Callback callback) {
  if (callback) _call = std::make_shared<const Callback>(std::move(callback));
}

void EventHandler::operator()(Event& event) const {
  if (_call) return (*_call)(event);
  _function(event);
}

EventHandler::Key EventHandler::Identity() const {
  // A script's function is asked each time: a released handle changes its identity.
  if (const void* function = base::Value(_function).Identity()) return {function};
  if (_key.object) return _key;
  return {_call.get()};
}

bool EventHandler::operator==(const EventHandler& other) const {
  return Identity() == other.Identity();
}

}  // namespace kq
