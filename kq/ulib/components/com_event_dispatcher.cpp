#include "kq/ulib/components/com_event_dispatcher.h"

#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {

EventDispatcher& ComEventDispatcher::Proxy() const {
  if (!_proxy) {
    _proxy =
        std::make_shared<EventDispatcher>(base::Value(base::Ref<engine::SceneObject>(&Owner())));
  }
  return *_proxy;
}

ComEventDispatcher& ComEventDispatcher::AddEventListener(std::string_view type,
                                                         EventHandler handler, base::List cache) {
  Proxy().AddEventListener(type, std::move(handler), std::move(cache));
  return *this;
}

ComEventDispatcher& ComEventDispatcher::Once(std::string_view type, EventHandler handler,
                                             base::List cache) {
  Proxy().Once(type, std::move(handler), std::move(cache));
  return *this;
}

ComEventDispatcher& ComEventDispatcher::RemoveEventListener(std::optional<std::string_view> type,
                                                            const EventHandler& handler) {
  Proxy().RemoveEventListener(type, handler);
  return *this;
}

bool ComEventDispatcher::HasEventListener(std::optional<std::string_view> type,
                                          const EventHandler& handler) const {
  return Proxy().HasEventListener(type, handler);
}

bool ComEventDispatcher::Dispatch(std::string_view type, base::List args) {
  // The proxy may outlive this component inside a listener that destroys the object.
  const auto proxy = _proxy;
  return proxy ? proxy->Dispatch(type, std::move(args)) : false;
}

void ComEventDispatcher::Dispatch(const std::shared_ptr<Event>& event) {
  if (const auto proxy = _proxy) proxy->Dispatch(event);
}

}  // namespace kq::ulib
