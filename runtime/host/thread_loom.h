// The main-thread queue: actions from any thread run in a later frame on the main thread, at once
// or after a delay on the frame clock; and background jobs, at most eight at a time.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/host/framework_component.h"

namespace Framework {

class ThreadLoom : public FrameworkComponent {
 public:
  using Action = std::function<void()>;

  static constexpr int MaxThreads = 8;
  static inline base::Ref<ThreadLoom> Instance;

  // Any thread. A delay of exactly 0 runs in the next frame, before the delayed actions that are
  // due then; any other delay, negative ones too, counts from the frame clock read now.
  static void QueueOnMainThread(Action action, float delay = 0);
  // Any thread. Blocks, in 1 ms sleeps, while eight jobs run. A job's failure is dropped.
  static void RunAsync(Action action);

  // True on the thread on which the queue woke; false everywhere before it has.
  static bool IsMainThread();
  // The thread on which the queue woke; before that an id that no thread has.
  static std::thread::id MainThreadID();
  static int RunningJobs() { return _running.load(); }

 protected:
  void OnWake() override;
  void OnUpdate() override;
  // First in each frame: what other threads queued reaches everyone else in the same frame.
  int UpdateOrder() const override { return -300; }

 private:
  struct Delayed {
    double due;
    Action action;
  };
  struct Queues {
    std::mutex immediateLock, delayedLock;
    std::vector<Action> immediate;
    std::vector<Delayed> delayed;
    std::atomic<bool> woken = false;
    std::thread::id mainThread;
  };
  static Queues& TheQueues();
  // An action that fails is logged and the rest still run.
  void RunAll(std::vector<Action>& actions);

  static inline std::atomic<int> _running = 0;
  std::vector<Action> _working;
};

}  // namespace Framework
