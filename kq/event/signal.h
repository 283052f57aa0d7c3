// One unnamed channel of events about a target, such as the moment a view hides: the dispatcher's
// listeners and waits without the types. Main thread only.
#pragma once

#include "kq/core/object_ex.h"
#include "kq/event/handle_list.h"
#include "kq/event/target_link.h"
#include "kq/event/wait_list.h"

namespace kq {

class Signal : public ObjectEx {
 public:
  explicit Signal(const base::Value& target = {});

  // Null once an object given has gone.
  base::Value Target() const { return _target.Get(); }

  // Replaces a listener of the same handler, which then comes last.
  Signal& AddListener(EventHandler handler, base::List cache = {});
  Signal& Once(EventHandler handler, base::List cache = {});
  // Every listener for null.
  Signal& RemoveListener(const EventHandler& handler = nullptr);
  bool HasListener(const EventHandler& handler = nullptr) const;

  // Fulfilled by the next trigger, or rejected without a reason when removed.
  std::shared_ptr<EventPromise> Wait() { return _promises.Add(); }
  // Every wait for null.
  Signal& RemoveWait(const EventPromise* wait = nullptr);
  bool HasWait(const EventPromise* wait = nullptr) const { return _promises.Has(wait); }

  // Settles the waits, then calls the listeners. True when one prevented the default.
  bool Trigger(base::List args = {});

 private:
  TargetLink _target;
  HandleList _handles;
  WaitList _promises;
};

}  // namespace kq
