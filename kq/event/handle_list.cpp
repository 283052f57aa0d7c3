/*
 * Keeps listeners as shared, unchanging records and calls them for an event. Adding an equal
 * handler replaces its record, so a list has at most one for each handler. Delivery runs over its
 * own copy of the records and reaches the live list only through `has` and `remove`, so a handler
 * first added during a delivery waits for the next event.
 */
#include "kq/event/handle_list.h"

#include <algorithm>

#include "kq/event/event.h"

namespace kq {

void HandleList::Add(std::optional<std::string> type, EventHandler handler, base::List cache,
                     bool once) {
  // Checked before the removal, so a refused call leaves the list as it was.
  if (!handler) throw base::ArgumentError("a listener needs a handler");
  Remove(&handler);
  std::optional<base::List> kept;
  if (!cache.empty()) kept = std::move(cache);
  _handles.push_back(std::make_shared<const EventHandle>(
      EventHandle{std::move(type), std::move(handler), std::move(kept), once}));
}

bool HandleList::Remove(const EventHandler* handler) {
  if (!handler) {
    const bool any = !_handles.empty();
    _handles.clear();
    return any;
  }
  // One match is enough, since Add never leaves two equal handlers.
  const auto found = std::find_if(_handles.begin(), _handles.end(),
                                  [handler](const auto& handle) { return *handle == *handler; });
  if (found == _handles.end()) return false;
  _handles.erase(found);
  return true;
}

bool HandleList::Has(const EventHandler* handler) const {
  if (!handler) return !_handles.empty();
  return std::any_of(_handles.begin(), _handles.end(),
                     [handler](const auto& handle) { return *handle == *handler; });
}

// The snapshot is a copy, since a listener may change the list it came from.
void CallListeners(Event& event,
                   HandleList::Snapshot snapshot,  // NOLINT(performance-unnecessary-value-param)
                   const std::function<bool(const EventHandler&)>& has,
                   const std::function<void(const EventHandler&)>& remove) {
  // Saved because the event's own arguments are rewritten for each listener.
  const std::optional<base::List> arguments = event.Args;
  for (const auto& handle : snapshot) {
    if (!has(handle->Handler)) continue;  // removed by an earlier listener
    if (const auto& cache = handle->Cache; cache && !cache->empty()) {
      // Copied, because the record must keep its cache unchanged for later deliveries.
      base::List merged = *cache;
      if (arguments) merged.insert(merged.end(), arguments->begin(), arguments->end());
      event.Args = std::move(merged);
    } else {
      event.Args = arguments;
    }
    // Before the call, so that a once-listener that adds itself again stays.
    if (handle->Once) remove(handle->Handler);
    handle->Handler(event);
    // A listener that stops only the bubbling does not end this loop; the remaining listeners
    // still hear the event.
    if (event.IsStopImmediate()) break;
  }
  event.Args = arguments;
}

}  // namespace kq
