/*
 * Keeps one map of listeners and one of waits, both by event type, and delivers events through
 * them. Adding creates the list for a type on first use, and removing erases the entry when its
 * list runs empty. A dispatch hands the contents of each list to a delivery function along with
 * callbacks that look the type up afresh, because an entry may be erased while its event is still
 * being delivered.
 */
#include "kq/event/event_dispatcher.h"

#include "kq/event/event.h"

namespace kq {

EventDispatcher::EventDispatcher(const base::Value& target) : _target(target) {}

base::Value EventDispatcher::Target() const {
  // Without a given target the value is made from this object at each call; it is not stored, so
  // the dispatcher holds no reference to itself.
  return _target.IsGiven() ? _target.Get() : base::Value(*this);
}

void EventDispatcher::Listen(std::string_view type, EventHandler handler, base::List cache,
                             bool once) {
  auto list = _typeHandlesMap.find(type);
  // The maps compare with std::less<>, so the lookup works on the view and a string is built only
  // for a new type.
  if (list == _typeHandlesMap.end()) list = _typeHandlesMap.emplace(type, HandleList()).first;
  list->second.Add(std::string(type), std::move(handler), std::move(cache), once);
}

EventDispatcher& EventDispatcher::AddEventListener(std::string_view type, EventHandler handler,
                                                   base::List cache) {
  Listen(type, std::move(handler), std::move(cache), false);
  return *this;
}

EventDispatcher& EventDispatcher::Once(std::string_view type, EventHandler handler,
                                       base::List cache) {
  Listen(type, std::move(handler), std::move(cache), true);
  return *this;
}

// Copies the keys, so that the removals can erase entries while they go through the types.
// Iterating over the map itself would break as soon as the current entry was erased.
template <class Map>
std::vector<std::string> EventDispatcher::Types(const Map& map) {
  std::vector<std::string> types;
  types.reserve(map.size());
  for (const auto& entry : map) types.push_back(entry.first);
  return types;
}

EventDispatcher& EventDispatcher::RemoveEventListener(std::optional<std::string_view> type,
                                                      const EventHandler& handler) {
  if (!type) {
    for (const auto& each : Types(_typeHandlesMap)) RemoveEventListener(each, handler);
    return *this;
  }
  const auto list = _typeHandlesMap.find(*type);
  if (list == _typeHandlesMap.end()) return *this;
  // An empty handler becomes a null pointer, which the list takes as every listener.
  list->second.Remove(handler ? &handler : nullptr);
  if (list->second.IsEmpty()) _typeHandlesMap.erase(list);
  return *this;
}

bool EventDispatcher::HasEventListener(std::optional<std::string_view> type,
                                       const EventHandler& handler) const {
  const EventHandler* wanted = handler ? &handler : nullptr;
  if (type) {
    const auto list = _typeHandlesMap.find(*type);
    return list != _typeHandlesMap.end() && list->second.Has(wanted);
  }
  for (const auto& [each, list] : _typeHandlesMap) {
    if (list.Has(wanted)) return true;
  }
  return false;
}

std::shared_ptr<EventPromise> EventDispatcher::Wait(std::string_view type) {
  auto list = _typePromisesMap.find(type);
  if (list == _typePromisesMap.end()) list = _typePromisesMap.emplace(type, WaitList()).first;
  return list->second.Add();
}

EventDispatcher& EventDispatcher::RemoveWait(std::optional<std::string_view> type,
                                             const EventPromise* wait) {
  if (!type) {
    for (const auto& each : Types(_typePromisesMap)) RemoveWait(each, wait);
    return *this;
  }
  const auto list = _typePromisesMap.find(*type);
  if (list == _typePromisesMap.end()) return *this;
  // The order matters: the waits leave the list, an empty entry is erased, and only then are the
  // promises rejected. Whatever a rejection sets off finds these waits gone and may wait for the
  // type again without disturbing the loop, which runs over its own snapshot.
  const WaitList::Snapshot taken = list->second.Take(wait);
  if (list->second.IsEmpty()) _typePromisesMap.erase(list);
  for (const auto& each : taken) each->Reject();
  return *this;
}

bool EventDispatcher::HasWait(std::optional<std::string_view> type,
                              const EventPromise* wait) const {
  if (type) {
    const auto list = _typePromisesMap.find(*type);
    return list != _typePromisesMap.end() && list->second.Has(wait);
  }
  for (const auto& [each, list] : _typePromisesMap) {
    if (list.Has(wait)) return true;
  }
  return false;
}

// Claims one wait for settling. False means that it was no longer listed, for instance because it
// was removed in the meantime.
bool EventDispatcher::TakeWait(const std::string& type, const EventPromise& wait) {
  const auto list = _typePromisesMap.find(type);
  if (list == _typePromisesMap.end() || list->second.Take(&wait).empty()) return false;
  if (list->second.IsEmpty()) _typePromisesMap.erase(list);
  return true;
}

bool EventDispatcher::Dispatch(std::string_view type, base::List args) {
  // The event is held here so that its flag can be read once delivery is over.
  const auto event = std::make_shared<Event>(Target(), std::string(type), true, std::move(args));
  Dispatch(event);
  return event->IsPreventDefault();
}

void EventDispatcher::Dispatch(const std::shared_ptr<Event>& event) {
  // Empty when no shared pointer owns the dispatcher, in which case nothing is held.
  const auto self = weak_from_this().lock();  // a listener may drop the last other reference
  Event& delivered = base::Require(event);
  // Only `CurrentTarget` changes, so an event passed on from another dispatcher keeps its original
  // `Target`.
  delivered.CurrentTarget = Target();
  if (!delivered.Type) return;
  const std::string type = *delivered.Type;  // a listener may change the event's
  if (const auto waits = _typePromisesMap.find(type); waits != _typePromisesMap.end()) {
    SettleWaits(event, waits->second.Waits(),
                [this, &type](const EventPromise& wait) { return TakeWait(type, wait); });
  }
  // Looked up only after the waits are settled, so that changes made to the listeners by then
  // count. The iterator is not used again once delivery starts, since a listener may remove the
  // last one of its type and with it this entry.
  if (const auto list = _typeHandlesMap.find(type); list != _typeHandlesMap.end()) {
    CallListeners(
        delivered, list->second.Handles(),
        [this, &type](const EventHandler& handler) { return HasEventListener(type, handler); },
        [this, &type](const EventHandler& handler) { RemoveEventListener(type, handler); });
  }
}

}  // namespace kq
