/*
 * Joins two jobs: listener calls go to a kq dispatcher made on first use, and afterwards the
 * object's ComPointHandler is brought in line with the listeners that remain. Adding a pointer
 * listener makes sure a handler is there; removing one, or dispatching to a once-listener, may
 * leave none, so both end in the same check. Listeners can destroy the object while they run, so
 * dispatching holds the proxy itself and tests the component before touching it again.
 */
#include "kq/ulib/components/com_event_dispatcher.h"

#include <algorithm>

#include "kq/ulib/components/com_point_handler.h"
#include "kq/ulib/core/gid.h"
#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {

const std::array<std::string_view, 8> ComEventDispatcher::PointEventTypes = {
    GID::e_enter, GID::e_exit,       GID::e_down, GID::e_up,
    GID::e_click, GID::e_drag_begin, GID::e_drag, GID::e_drag_end};

bool ComEventDispatcher::IsPointEventType(std::string_view type) {
  return std::find(PointEventTypes.begin(), PointEventTypes.end(), type) != PointEventTypes.end();
}

void ComEventDispatcher::AddPointHandler(std::string_view type) {
  // A handler awaiting destruction no longer counts, so a listener added in its last frame gets a
  // new one.
  if (!IsPointEventType(type) || engine::LiveComponent<ComPointHandler>(Owner())) return;
  Owner().AddComponent<ComPointHandler>();
}

void ComEventDispatcher::CheckPointHandler(std::optional<std::string_view> type) {
  if (type && !IsPointEventType(*type)) return;
  // A listener may have destroyed the object, and this component with it.
  if (IsDoomed()) return;
  // One handler serves all eight types, so each is asked: with e_click's last listener gone but
  // one for e_drag left, the handler stays.
  for (const std::string_view pointType : PointEventTypes) {
    if (Proxy().HasEventListener(pointType)) return;
  }
  if (const auto handler = engine::LiveComponent<ComPointHandler>(Owner())) {
    engine::Destroy(base::Value(handler));
  }
}

EventDispatcher& ComEventDispatcher::Proxy() const {
  if (!_proxy) {
    // The proxy's target is a Ref to the object, so events name the scene object and not this
    // component.
    _proxy =
        std::make_shared<EventDispatcher>(base::Value(base::Ref<engine::SceneObject>(&Owner())));
  }
  return *_proxy;
}

ComEventDispatcher& ComEventDispatcher::AddEventListener(std::string_view type,
                                                         EventHandler handler, base::List cache) {
  Proxy().AddEventListener(type, std::move(handler), std::move(cache));
  AddPointHandler(type);
  return *this;
}

ComEventDispatcher& ComEventDispatcher::Once(std::string_view type, EventHandler handler,
                                             base::List cache) {
  Proxy().Once(type, std::move(handler), std::move(cache));
  AddPointHandler(type);
  return *this;
}

ComEventDispatcher& ComEventDispatcher::RemoveEventListener(std::optional<std::string_view> type,
                                                            const EventHandler& handler) {
  Proxy().RemoveEventListener(type, handler);
  CheckPointHandler(type);
  return *this;
}

bool ComEventDispatcher::HasEventListener(std::optional<std::string_view> type,
                                          const EventHandler& handler) const {
  return Proxy().HasEventListener(type, handler);
}

bool ComEventDispatcher::Dispatch(std::string_view type, base::List args) {
  // The proxy may outlive this component inside a listener that destroys the object.
  const auto proxy = _proxy;
  // Reads the field instead of calling Proxy(), so dispatching on an object that nobody listens to
  // makes no dispatcher.
  if (!proxy) return false;
  const base::Ref<ComEventDispatcher> self(this);
  const bool prevented = proxy->Dispatch(type, std::move(args));
  // A once-listener may have been the last one for the pointer, so dispatching also has to check.
  if (self) CheckPointHandler(type);
  return prevented;
}

void ComEventDispatcher::Dispatch(const std::shared_ptr<Event>& event) {
  const auto proxy = _proxy;
  if (!proxy) return;
  const base::Ref<ComEventDispatcher> self(this);
  // Copied first, so the check afterwards doesn't depend on what listeners leave in the event.
  const std::optional<std::string> type = event->Type;
  proxy->Dispatch(event);
  if (self && type) CheckPointHandler(*type);
}

}  // namespace kq::ulib
