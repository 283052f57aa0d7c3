// The listeners of one event type, or of a signal, in the order in which they were added, and the
// delivery of an event to them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kq/event/event_handle.h"

namespace kq {

class HandleList {
 public:
  // Shared records, so that a running delivery keeps those it has yet to call.
  using Snapshot = std::vector<std::shared_ptr<const EventHandle>>;

  // Takes out the record of an equal handler first, so the new one comes last. An empty cache is
  // kept as none.
  void Add(std::optional<std::string> type, EventHandler handler, base::List cache, bool once);
  // The first record of an equal handler, or every record for null. False when none was there.
  bool Remove(const EventHandler* handler);
  // Any record for null.
  bool Has(const EventHandler* handler) const;
  bool IsEmpty() const { return _handles.empty(); }

  const Snapshot& Handles() const { return _handles; }

 private:
  Snapshot _handles;
};

// Calls each listener of the snapshot that `has` still finds, with its cache before the arguments
// the event arrived with, until one stops the event at once. A once-listener is removed before its
// call. The arguments are put back afterwards, unless a listener failed.
void CallListeners(Event& event, HandleList::Snapshot snapshot,
                   const std::function<bool(const EventHandler&)>& has,
                   const std::function<void(const EventHandler&)>& remove);

}  // namespace kq
