// The waits for the next event of one type, or of a signal, newest first, and their settling.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kq/event/event.h"

namespace kq {

class WaitList {
 public:
  using Snapshot = std::vector<std::shared_ptr<EventPromise>>;

  std::shared_ptr<EventPromise> Add();
  // Takes the wait out, or every wait for null, and gives what it took. The owner rejects them
  // afterwards, without a reason so that nothing is logged: a continuation may change the list.
  Snapshot Take(const EventPromise* wait);
  // Any wait for null.
  bool Has(const EventPromise* wait) const;
  bool IsEmpty() const { return _waits.empty(); }

  const Snapshot& Waits() const { return _waits; }

 private:
  Snapshot _waits;
};

// Resolves the waits of the snapshot with the event, the oldest first, each as `take` takes it out
// of its list; one that a continuation has removed meanwhile is skipped. A wait that a
// continuation makes is not in the snapshot and waits for the next event.
void SettleWaits(const std::shared_ptr<Event>& event, WaitList::Snapshot snapshot,
                 const std::function<bool(const EventPromise&)>& take);

}  // namespace kq
