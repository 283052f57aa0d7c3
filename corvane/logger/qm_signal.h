// The log manager's one-shot signals and the fields that its two loops read while hooks replace
// them. Both are safe on any thread.
#pragma once

#include <memory>
#include <mutex>

#include "platform/base/tasks/task.h"

namespace QuenMoor::CorVane::Logger {

// Raised at most once; every waiter then wakes with its value. Whoever consumes it puts a fresh one
// in its place.
class QMSignal {
 public:
  static std::shared_ptr<QMSignal> Make(bool raised = false) {
    auto signal = std::make_shared<QMSignal>();
    if (raised) signal->Raise();
    return signal;
  }
  void Raise(bool value = true) const { _source.Succeed(value); }
  bool IsRaised() const { return Wait().IsDone(); }
  // Keep the signal while awaiting this: a dropped signal cancels its waiters.
  base::Task<bool> Wait() const { return _source.GetTask(); }

 private:
  base::TaskSource<bool> _source;
};

// A value replaced whole and read whole. No lock spans two of them.
template <class T>
class Whole {
 public:
  Whole() = default;
  explicit Whole(T value) : _value(std::move(value)) {}
  T Load() const {
    std::lock_guard lock(_lock);
    return _value;
  }
  void Store(T value) {
    std::lock_guard lock(_lock);
    _value = std::move(value);
  }
  T Exchange(T value) {
    std::lock_guard lock(_lock);
    std::swap(_value, value);
    return value;
  }

 private:
  mutable std::mutex _lock;
  T _value{};
};

}  // namespace QuenMoor::CorVane::Logger
