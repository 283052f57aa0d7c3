// Work that ends later, on any thread. A function that returns a Task may be a coroutine.
//
// A task starts at once and runs whether or not anyone keeps it. Any number may await it. The
// awaiter continues inline when the task has already ended, else on the kind of thread that it
// awaited from. Coroutine parameters go by value, and no capturing lambda is a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/tasks/threads.h"
#include "platform/base/types/errors.h"

namespace base {

// Thrown by an await of a cancelled task. Leaving a coroutine with it cancels that task too.
class Cancelled : public Error {
 public:
  Cancelled() : Error("the operation was cancelled") {}
};

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

template <class T = void>
class Task;

namespace detail {

class TaskState;
using TaskPointer = std::shared_ptr<TaskState>;

// What the three kinds of wait have in common: a coroutine's promise.
class PromiseBase {
 public:
  explicit PromiseBase(std::coroutine_handle<> frame);
  // Ends the task, once the coroutine's locals are gone.
  ~PromiseBase();

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { _error = std::current_exception(); }

  // After these calls the coroutine may already be running on another thread.
  // Resumes on the kind of thread that suspends, unless one is named. `atOnce` resumes inside
  // the call that ends the awaited task when that call runs on the kind of thread to resume on.
  void SuspendUntil(TaskPointer awaited, std::optional<bool> resumesOnMain = std::nullopt,
                    bool atOnce = false);
  void SuspendAndMove(bool toMain);
  void ThrowIfCancelled() const;

 protected:
  TaskPointer _state;
  std::shared_ptr<void> _result;
  std::exception_ptr _error;
  bool _returned = false;
};

template <class T>
struct Promise : PromiseBase {
  Promise() : PromiseBase(std::coroutine_handle<Promise>::from_promise(*this)) {}
  Task<T> get_return_object() { return Task<T>(_state); }
  void return_value(T value) {
    _result = std::make_shared<T>(std::move(value));
    _returned = true;
  }
};

template <>
struct Promise<void> : PromiseBase {
  Promise() : PromiseBase(std::coroutine_handle<Promise>::from_promise(*this)) {}
  Task<void> get_return_object();
  void return_void() { _returned = true; }
};

// The state of a task that is ended by hand. It is cancelled when the last copy of this goes.
TaskPointer NewSourceState();
TaskPointer TaskOfSource(const TaskPointer& source);
bool EndTask(const TaskPointer& state, std::shared_ptr<void> result, std::exception_ptr error);
void UnwindSuspendedTasks();

}  // namespace detail

// A task of any result type. Every operation is safe on any thread.
class AnyTask {
 public:
  AnyTask() = default;  // one that has succeeded
  explicit AnyTask(detail::TaskPointer state) : _state(std::move(state)) {}

  TaskStatus Status() const;
  bool IsDone() const { return Status() != TaskStatus::Running; }
  std::exception_ptr Failure() const;  // null unless it failed or was cancelled
  void ThrowIfFailed() const { RawResult(); }

  // A coroutine gets Cancelled thrown from its current or next wait; what it waits for goes on.
  // Any other task ends as cancelled at once.
  void Cancel() const;

  // Calls back on the thread that ends the task, or at once. The callback must not throw.
  using CallbackId = uint64_t;
  CallbackId OnDone(std::function<void()> callback) const;
  void RemoveCallback(CallbackId id) const;

  // For a task that nobody awaits: a failure goes to the log.
  void LogFailure() const;

  bool operator==(const AnyTask&) const = default;

 protected:
  // Throws the failure, or because the task is still running.
  const void* RawResult() const;

  detail::TaskPointer _state;
};

template <class T>
class Task : public AnyTask {
 public:
  using promise_type = detail::Promise<T>;
  using ResultType = T;
  using AnyTask::AnyTask;

  T Result() const {
    [[maybe_unused]] const void* result = RawResult();
    if constexpr (!std::is_void_v<T>) return result ? *static_cast<const T*>(result) : Empty();
  }

  struct Awaiter {
    Task task;
    detail::PromiseBase* waiter = nullptr;

    bool await_ready() const { return task.IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
      waiter = &coroutine.promise();
      waiter->SuspendUntil(task._state);
    }
    T await_resume() const {
      if (waiter) waiter->ThrowIfCancelled();
      return task.Result();
    }
  };
  Awaiter operator co_await() const { return {*this}; }

  // Awaits the task and goes on on the main thread, or on the pool, whichever thread awaits it.
  // Going on takes the next round of that thread's jobs, unless `atOnce` is set: then a task that
  // ends on that kind of thread has the awaiter go on inside the call that ends it.
  struct MovingAwaiter {
    Task task;
    bool toMain;
    bool atOnce = false;
    detail::PromiseBase* waiter = nullptr;

    bool await_ready() const { return task.IsDone() && toMain == IsMainThread(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
      waiter = &coroutine.promise();
      waiter->SuspendUntil(task._state, toMain, atOnce);
    }
    T await_resume() const {
      if (waiter) waiter->ThrowIfCancelled();
      return task.Result();
    }
  };
  MovingAwaiter ResumeOn(bool toMain) const { return {*this, toMain}; }
  // For work that ends the task from a step of its own on the main thread, such as a routine, so
  // that what follows the await runs in that step and not a frame later.
  MovingAwaiter ResumeAtOnceOn(bool toMain) const { return {*this, toMain, true}; }

 private:
  static T Empty() {
    if constexpr (std::is_default_constructible_v<T>) return T();
    throw NullError("the task has no result");
  }
};

inline Task<void> detail::Promise<void>::get_return_object() { return Task<void>(_state); }

// Ends a task by hand, from any thread. The first call decides; later ones answer false. When the
// last copy goes without one, the task is cancelled.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(detail::TaskOfSource(_state)); }

  template <class... Result>
  bool Succeed(Result&&... result) const {
    if constexpr (std::is_void_v<T>) {
      return detail::EndTask(_state, nullptr, nullptr);
    } else {
      return detail::EndTask(_state, std::make_shared<T>(std::forward<Result>(result)...), nullptr);
    }
  }
  bool Fail(std::exception_ptr error) const {
    return detail::EndTask(_state, nullptr, std::move(error));
  }
  bool Fail(const std::string& message) const {
    return Fail(std::make_exception_ptr(Error(message)));
  }
  bool Cancel() const { return Fail(std::make_exception_ptr(Cancelled())); }

 private:
  detail::TaskPointer _state = detail::NewSourceState();
};

namespace detail {
struct ThreadHop {
  bool toMain;
  PromiseBase* waiter = nullptr;

  bool await_ready() const { return toMain && IsMainThread(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    waiter = &coroutine.promise();
    waiter->SuspendAndMove(toMain);
  }
  void await_resume() const {
    if (waiter) waiter->ThrowIfCancelled();
  }
};
}  // namespace detail

// `co_await SwitchToMain()` does nothing on the main thread; SwitchToPool always hops.
inline detail::ThreadHop SwitchToMain() { return {true}; }
inline detail::ThreadHop SwitchToPool() { return {false}; }

// Runs a function on the pool.
template <class F, class Result = std::invoke_result_t<F>>
  requires(!std::is_base_of_v<AnyTask, Result>)
Task<Result> RunOnPool(F work) {
  co_await SwitchToPool();
  co_return work();
}

// The same for one that returns a task. `work` and its captures live until that task has ended.
template <class F, class Inner = std::invoke_result_t<F>>
  requires std::is_base_of_v<AnyTask, Inner>
Inner RunOnPool(F work) {
  co_await SwitchToPool();
  co_return co_await work();
}

// The index of the first task to end, however it ends.
Task<size_t> WhenAny(std::vector<AnyTask> tasks);
// Ends when all have, with the failure of the first in the list that failed.
Task<> WhenAll(std::vector<AnyTask> tasks);

}  // namespace base
