// kq events on a scene object: a component that forwards every dispatcher operation to a kq
// dispatcher whose target is the object, so listeners hear the object as the event's target. The
// first listener of a pointer event adds a ComPointHandler, which feeds them; the last one gone
// destroys it.
#pragma once

#include <array>
#include <memory>

#include "kq/event/event_dispatcher.h"
#include "platform/engine/scene/component.h"

namespace kq::ulib {

class ComEventDispatcher : public engine::Component, public IEventDispatcher {
 public:
  static const std::array<std::string_view, 8> PointEventTypes;
  static bool IsPointEventType(std::string_view type);

  ComEventDispatcher& AddEventListener(std::string_view type, EventHandler handler,
                                       base::List cache = {}) override;
  ComEventDispatcher& Once(std::string_view type, EventHandler handler,
                           base::List cache = {}) override;
  ComEventDispatcher& RemoveEventListener(std::optional<std::string_view> type = {},
                                          const EventHandler& handler = nullptr) override;
  bool HasEventListener(std::optional<std::string_view> type = {},
                        const EventHandler& handler = nullptr) const override;
  bool Dispatch(std::string_view type, base::List args = {}) override;
  void Dispatch(const std::shared_ptr<Event>& event) override;
  bool DispatchEvent(std::string_view type) { return Dispatch(type); }

  // Made on first use.
  EventDispatcher& Proxy() const;

 private:
  // After a listener of a pointer event came.
  void AddPointHandler(std::string_view type);
  // After one may have gone, by removal or by a once-listener's use; no type stands for all.
  void CheckPointHandler(std::optional<std::string_view> type);

  mutable std::shared_ptr<EventDispatcher> _proxy;
};

}  // namespace kq::ulib
