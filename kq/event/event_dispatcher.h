// Delivers typed events of one target to its listeners and waits. A dispatch settles the waits of
// the type first, then calls the listeners in the order of adding, each with its own cached
// arguments before those of the dispatch. Listeners are not guarded: a failure ends the dispatch
// and reaches the code that dispatched. Main thread only.
#pragma once

#include <map>
#include <string>

#include "kq/core/object_ex.h"
#include "kq/event/handle_list.h"
#include "kq/event/i_event_dispatcher.h"
#include "kq/event/target_link.h"
#include "kq/event/wait_list.h"

namespace kq {

class EventDispatcher : public ObjectEx, public IEventDispatcher {
 public:
  // Without a target the dispatcher is the target of its own events.
  explicit EventDispatcher(const base::Value& target = {});

  EventDispatcher& AddEventListener(std::string_view type, EventHandler handler,
                                    base::List cache = {}) override;
  EventDispatcher& Once(std::string_view type, EventHandler handler,
                        base::List cache = {}) override;
  EventDispatcher& RemoveEventListener(std::optional<std::string_view> type = {},
                                       const EventHandler& handler = nullptr) override;
  bool HasEventListener(std::optional<std::string_view> type = {},
                        const EventHandler& handler = nullptr) const override;

  // Fulfilled with the next event of the type, or rejected without a reason when removed.
  std::shared_ptr<EventPromise> Wait(std::string_view type);
  // A null type means every type, a null wait every wait.
  EventDispatcher& RemoveWait(std::optional<std::string_view> type = {},
                              const EventPromise* wait = nullptr);
  bool HasWait(std::optional<std::string_view> type = {}, const EventPromise* wait = nullptr) const;

  bool Dispatch(std::string_view type, base::List args = {}) override;
  void Dispatch(const std::shared_ptr<Event>& event) override;

  // The target given to the constructor (null once an object given has gone), or this dispatcher.
  base::Value Target() const;

 private:
  void Listen(std::string_view type, EventHandler handler, base::List cache, bool once);
  bool TakeWait(const std::string& type, const EventPromise& wait);
  template <class Map>
  static std::vector<std::string> Types(const Map& map);

  TargetLink _target;
  // A type has an entry only while its list is not empty.
  std::map<std::string, HandleList, std::less<>> _typeHandlesMap;
  std::map<std::string, WaitList, std::less<>> _typePromisesMap;
};

}  // namespace kq
