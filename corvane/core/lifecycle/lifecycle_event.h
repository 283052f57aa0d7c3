// An event whose subscribers any thread may add and remove; raising it calls them in the order
// they were added, on a snapshot, and a subscriber's failure stops the rest and reaches the raiser.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace QuenMoor::CorVane::Core {

template <class... Parameters>
class LifecycleEvent {
 public:
  using Callback = std::function<void(Parameters...)>;
  using Id = uint64_t;

  Id Add(Callback callback) {
    std::lock_guard lock(_lock);
    _callbacks.emplace_back(++_lastId, std::move(callback));
    return _lastId;
  }
  void Remove(Id id) {
    std::lock_guard lock(_lock);
    std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
  }
  void Raise(Parameters... arguments) const {
    std::vector<std::pair<Id, Callback>> snapshot;
    {
      std::lock_guard lock(_lock);
      snapshot = _callbacks;
    }
    for (const auto& [id, callback] : snapshot) callback(arguments...);
  }
  size_t Count() const {
    std::lock_guard lock(_lock);
    return _callbacks.size();
  }

 private:
  mutable std::mutex _lock;
  std::vector<std::pair<Id, Callback>> _callbacks;
  Id _lastId = 0;
};

}  // namespace QuenMoor::CorVane::Core
