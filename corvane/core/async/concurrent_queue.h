// A first-in-first-out queue that any thread may fill and one thread empties.
#pragma once

#include <deque>
#include <mutex>

namespace QuenMoor::CorVane::Core {

template <class T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard lock(_lock);
    _items.push_back(std::move(item));
  }
  bool TryDequeue(T& item) {
    std::lock_guard lock(_lock);
    if (_items.empty()) return false;
    item = std::move(_items.front());
    _items.pop_front();
    return true;
  }
  bool IsEmpty() const {
    std::lock_guard lock(_lock);
    return _items.empty();
  }
  size_t Count() const {
    std::lock_guard lock(_lock);
    return _items.size();
  }

 private:
  mutable std::mutex _lock;
  std::deque<T> _items;
};

struct CollectionExtensions {
  // Dequeues until the queue is empty; what is taken is dropped.
  template <class T>
  static void Clear(ConcurrentQueue<T>& queue) {
    T item;
    while (queue.TryDequeue(item)) item = T();
  }
};

}  // namespace QuenMoor::CorVane::Core
