// What awaiting an engine wait, a routine or a web request gives: it is completed once, on the
// main thread, by the routine that waited, and the awaiting code goes on on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/base/tasks/task.h"

namespace QuenMoor::CorVane::Core {

class AwaiterAssertionError : public base::Error {
 public:
  explicit AwaiterAssertionError(const std::string& what)
      : Error("An assertion of the awaitable adapter failed: " + what) {}
};

namespace detail {
void RunContinuationOnMainThread(std::function<void()> continuation);
}

template <class T = void>
class SimpleCoroutineAwaiter {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  bool IsCompleted() const {
    std::lock_guard lock(_lock);
    return _isDone;
  }

  // Throws again what the awaited work failed with.
  T GetResult() const {
    std::lock_guard lock(_lock);
    if (!_isDone) throw AwaiterAssertionError("the result was asked for before completion");
    if (_exception) std::rethrow_exception(_exception);
    // Done without an exception means done with a result.
    if constexpr (!std::is_void_v<T>)
      return *_result;  // NOLINT(bugprone-unchecked-optional-access)
  }

  // One continuation, registered before completion; it runs through RunOnMainThread.
  void OnCompleted(std::function<void()> continuation) {
    std::lock_guard lock(_lock);
    if (_isDone) throw AwaiterAssertionError("a continuation came after completion");
    if (_continuation) throw AwaiterAssertionError("a second continuation came");
    _continuation = std::move(continuation);
  }

  void Complete(const std::exception_ptr& exception)
    requires std::is_void_v<T>
  {
    Finish(std::monostate(), exception);
  }
  void Complete(Stored result, const std::exception_ptr& exception)
    requires(!std::is_void_v<T>)
  {
    Finish(std::move(result), exception);
  }

  // Ends with the completion; awaiting it from a coroutine goes on on the main thread, inside the
  // step of the routine that completes it.
  base::Task<T> AsTask() const { return _source.GetTask(); }
  auto operator co_await() const { return AsTask().ResumeAtOnceOn(true); }

 private:
  void Finish(Stored result, const std::exception_ptr& exception) {
    std::function<void()> continuation;
    {
      std::lock_guard lock(_lock);
      if (_isDone) throw AwaiterAssertionError("it was completed twice");
      _isDone = true;
      _exception = exception;
      _result = std::move(result);
      continuation = std::move(_continuation);
    }
    if (exception) {
      _source.Fail(exception);
    } else if constexpr (std::is_void_v<T>) {
      _source.Succeed();
    } else {
      _source.Succeed(*_result);
    }
    if (continuation) detail::RunContinuationOnMainThread(std::move(continuation));
  }

  mutable std::mutex _lock;
  bool _isDone = false;
  std::exception_ptr _exception;
  std::optional<Stored> _result;
  std::function<void()> _continuation;
  base::TaskSource<T> _source;
};

}  // namespace QuenMoor::CorVane::Core
