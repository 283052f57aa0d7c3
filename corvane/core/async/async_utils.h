// Moving SDK work between the engine's main thread, where every engine and preference call
// happens, and the worker pool, where waiting and file work happen.
//
// Install runs once on the main thread before the first scene opens:
//   engine::Application::BeforeFirstScene(&AsyncUtils::Install);
#pragma once

#include <functional>
#include <type_traits>

#include "corvane/core/async/awaiters.h"
#include "corvane/core/async/concurrent_queue.h"
#include "corvane/core/async/task_extensions.h"
#include "platform/base/tasks/cancellation.h"
#include "platform/engine/scene/behaviour.h"

namespace QuenMoor::CorVane::Core {

class AsyncUtils {
 public:
  using Action = std::function<void()>;

  // Drains the main-thread queue completely each frame; at quit it drops what is left.
  class AsyncUtilsUpdateProxy : public engine::Behaviour {
   public:
    ConcurrentQueue<Action>& actionQueue() const;

   protected:
    void OnUpdate() override;
    // The SDK's queues are drained last, after the game's own work of the frame.
    int UpdateOrder() const override { return 200; }
    void OnQuit() override;
  };

  static void Install();
  static bool IsInMainThread();
  static base::Ref<AsyncUtilsUpdateProxy> UpdateProxy();

  // At once on the main thread (a failure reaches the caller); from elsewhere it is queued for the
  // proxy's next update. After quit, queued actions never run.
  static void RunOnMainThread(Action action);

  // One step on the main thread, in a later frame, then on to a pool thread. A failure ends the
  // task where it was raised, without the hop back.
  static base::Task<> BgThreadRunOnMainThreadTemporarily(Action action);
  template <class T>
  static base::Task<T> BgThreadRunOnMainThreadTemporarily(std::function<base::Task<T>()> function) {
    return HopWith<T>(std::move(function));
  }
  static base::Task<> RunOnMainThreadFromBackgroundAsync(std::function<base::Task<>()> function) {
    return HopWith<void>(std::move(function));
  }

  // Starts the work on the pool and logs its failure; the caller may await it too. A token that
  // is cancelled before the work starts cancels it unrun.
  template <class F>
  static auto RunAsync(F work, base::CancelToken token = {}) {
    auto task = OnPool(std::move(work), std::move(token));
    TaskExtensions::CaptureErrors(task);
    return task;
  }

 private:
  template <class R>
  struct TaskFor {
    using Type = base::Task<R>;
  };
  template <class R>
    requires std::is_base_of_v<base::AnyTask, R>
  struct TaskFor<R> {
    using Type = R;
  };

  template <class F, class R = std::invoke_result_t<F&>>
  static typename TaskFor<R>::Type OnPool(F work, base::CancelToken token) {
    co_await base::SwitchToPool();
    token.ThrowIfCancelled();
    if constexpr (std::is_base_of_v<base::AnyTask, R>) {
      co_return co_await work();
    } else if constexpr (std::is_void_v<R>) {
      work();
    } else {
      co_return work();
    }
  }

  template <class T>
  static base::Task<T> HopWith(std::function<base::Task<T>()> function);
};

template <class T>
base::Task<T> AsyncUtils::HopWith(std::function<base::Task<T>()> function) {
  co_await Awaiters::WaitForMainThread();
  if constexpr (std::is_void_v<T>) {
    co_await function().ResumeOn(true);
    co_await Awaiters::WaitForBackgroundThread();
  } else {
    T result = co_await function().ResumeOn(true);
    co_await Awaiters::WaitForBackgroundThread();
    co_return result;
  }
}

}  // namespace QuenMoor::CorVane::Core
