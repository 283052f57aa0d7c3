// Actions for the main thread that share a time budget per frame: any thread enqueues, the main
// thread runs them in order until the budget is used, so many small actions cannot stall a frame.
#pragma once

#include <cstdint>
#include <functional>

#include "corvane/core/async/concurrent_queue.h"

namespace QuenMoor::CorVane::Core {

class QMRunActionThrottleQueue {
 public:
  using Action = std::function<void()>;

  void Enqueue(Action action);
  void Clear();
  // At least one queued action runs, and the one that crosses the budget (milliseconds of the wall
  // clock, tested after each action that returned) runs to its end. A failing action is logged.
  void ExecuteTimeAtMost(int64_t throttleRunningTimeMs);

 private:
  ConcurrentQueue<Action> actionQueue;
};

}  // namespace QuenMoor::CorVane::Core
