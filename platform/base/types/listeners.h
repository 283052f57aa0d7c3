// An event that C++ and scripts subscribe to. Listeners run in the order in which they were added.
#pragma once

#include <functional>

#include "platform/base/types/value.h"

namespace base {

using ListenerId = uint64_t;

// What scripts see: AddListener, RemoveListener and RemoveAllListeners.
class ListenerList : public Object {
 public:
  using DescribedAs = ListenerList;

  ListenerId AddListener(const Function& function);
  void RemoveListener(const Function& function);  // every entry that is equal to it
  void Remove(ListenerId id);
  void RemoveAllListeners();
  size_t Count() const { return _entries ? _entries->size() : 0; }
  // Whether the entry that Add or AddListener returned this id for is still there.
  bool Has(ListenerId id) const;

 protected:
  struct Entry {
    ListenerId id;
    Function function;
    std::shared_ptr<void> typed;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  ListenerId AddEntry(Function function, std::shared_ptr<void> typed);

  // Replaced, never changed, so that raising the event needs no copy.
  std::shared_ptr<const Entries> _entries;

 private:
  void RemoveIf(const std::function<bool(const Entry&)>& test);

  ListenerId _lastId = 0;
};

// For one thread. A listener added while the event is raised is first called the next time; one
// removed meanwhile is not called. A listener's failure reaches the caller of Invoke.
template <class... Parameters>
class Listeners : public ListenerList {
 public:
  using Callback = std::function<void(Parameters...)>;

  ListenerId Add(Callback callback) {
    return AddEntry(nullptr, std::make_shared<Callback>(std::move(callback)));
  }

  // The arguments are copies: a listener may change or end what the caller passed.
  void Invoke(Parameters... arguments) const {  // NOLINT(performance-unnecessary-value-param)
    const auto entries = _entries;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (entry->removed) continue;
      if (entry->typed) {
        (*static_cast<Callback*>(entry->typed.get()))(arguments...);
      } else if (entry->function) {
        entry->function(arguments...);
      }
    }
  }
};

}  // namespace base
