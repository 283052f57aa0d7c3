// Tells several operations at once that their results are no longer wanted. Safe on any thread.
#pragma once

#include "platform/base/tasks/task.h"

namespace base {

class CancelToken {
 public:
  CancelToken() = default;  // never cancelled

  bool IsCancelled() const { return _signal && _signal->Status() == TaskStatus::Succeeded; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

  // Cancels the task when the token is cancelled: `co_await token.Attach(Fetch())`.
  template <class T>
  Task<T> Attach(Task<T> task) const {
    Link(task);
    return task;
  }

 private:
  friend class CancelSource;

  void Link(const AnyTask& task) const;

  std::optional<Task<>> _signal;
};

// Copies are one source. Dropping it cancels nothing.
class CancelSource {
 public:
  void Cancel() const { _signal.Succeed(); }
  bool IsCancelled() const { return _signal.GetTask().IsDone(); }
  CancelToken Token() const;

 private:
  TaskSource<> _signal;
};

}  // namespace base
