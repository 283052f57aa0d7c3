/*
 * Hands each event first to the pending waits and then to the listeners, while code run by either
 * may change both lists. Trigger passes the helpers the lists together with callbacks into this
 * object, which ask the live list whether an entry still counts. An empty handler reaches the
 * handle list as a null pointer.
 */
#include "kq/event/signal.h"

namespace kq {

Signal::Signal(const base::Value& target) : _target(target) {}

Signal& Signal::AddListener(EventHandler handler, base::List cache) {
  _handles.Add(std::nullopt, std::move(handler), std::move(cache), false);
  return *this;
}

Signal& Signal::Once(EventHandler handler, base::List cache) {
  _handles.Add(std::nullopt, std::move(handler), std::move(cache), true);
  return *this;
}

Signal& Signal::RemoveListener(const EventHandler& handler) {
  _handles.Remove(handler ? &handler : nullptr);
  return *this;
}

bool Signal::HasListener(const EventHandler& handler) const {
  return _handles.Has(handler ? &handler : nullptr);
}

Signal& Signal::RemoveWait(const EventPromise* wait) {
  for (const auto& each : _promises.Take(wait)) each->Reject();
  return *this;
}

bool Signal::Trigger(base::List args) {
  const auto self = weak_from_this().lock();  // a listener may drop the last other reference
  const auto event = std::make_shared<Event>(Target(), std::nullopt, true, std::move(args));
  // Waits() is copied into the by-value snapshot, so Take can erase from the live list during the
  // loop.
  SettleWaits(event, _promises.Waits(),
              [this](const EventPromise& wait) { return !_promises.Take(&wait).empty(); });
  CallListeners(
      *event, _handles.Handles(),
      [this](const EventHandler& handler) { return HasListener(handler); },
      [this](const EventHandler& handler) { RemoveListener(handler); });
  return event->IsPreventDefault();
}

}  // namespace kq
