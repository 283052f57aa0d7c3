// The handlers of one event of an outside service. Adding and removing may happen on any thread
// while the service raises the event on its own; a raise calls a snapshot, so a handler removed
// during it may still be called once.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace vendor {

template <class... Args>
class EventList {
 public:
  using Handler = std::function<void(const Args&...)>;

  // The id that Remove takes; never 0.
  int Add(Handler handler) {
    std::lock_guard lock(_mutex);
    _handlers.emplace_back(++_lastId, std::move(handler));
    return _lastId;
  }
  void Remove(int id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
  }
  size_t Count() const {
    std::lock_guard lock(_mutex);
    return _handlers.size();
  }

  void Raise(const Args&... args) const {
    std::vector<std::pair<int, Handler>> snapshot;
    {
      std::lock_guard lock(_mutex);
      snapshot = _handlers;
    }
    for (const auto& [id, handler] : snapshot) handler(args...);
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<int, Handler>> _handlers;
  int _lastId = 0;
};

}  // namespace vendor
