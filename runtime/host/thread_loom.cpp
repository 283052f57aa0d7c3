#include "runtime/host/thread_loom.h"

#include <chrono>

#include "platform/base/system/global.h"
#include "platform/base/tasks/threads.h"
#include "platform/engine/scene/frame.h"

namespace Framework {

ThreadLoom::Queues& ThreadLoom::TheQueues() { return base::Global<Queues>(); }

void ThreadLoom::QueueOnMainThread(Action action, float delay) {
  Queues& queues = TheQueues();
  if (delay == 0) {
    std::lock_guard lock(queues.immediateLock);
    queues.immediate.push_back(std::move(action));
  } else {
    const double due = engine::Time::Now() + delay;
    std::lock_guard lock(queues.delayedLock);
    queues.delayed.push_back({due, std::move(action)});
  }
}

void ThreadLoom::RunAsync(Action action) {
  int running = _running.load();
  for (;;) {
    if (running >= MaxThreads) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      running = _running.load();
    } else if (_running.compare_exchange_weak(running, running + 1)) {
      break;
    }
  }
  base::PostToPool([action = std::move(action)] {
    try {
      action();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
      // An action's failure is its own; the count of running ones must still fall.
    }
    --_running;
  });
}

bool ThreadLoom::IsMainThread() {
  const Queues& queues = TheQueues();
  return queues.woken && std::this_thread::get_id() == queues.mainThread;
}

std::thread::id ThreadLoom::MainThreadID() {
  const Queues& queues = TheQueues();
  return queues.woken ? queues.mainThread : std::thread::id();
}

void ThreadLoom::OnWake() {
  Queues& queues = TheQueues();
  queues.mainThread = std::this_thread::get_id();
  queues.woken = true;
  Instance = this;
}

void ThreadLoom::RunAll(std::vector<Action>& actions) {
  for (Action& action : actions) {
    try {
      action();
    } catch (const std::exception& error) {
      LogException("main-thread action", error);
    }
  }
  actions.clear();
}

void ThreadLoom::OnUpdate() {
  Queues& queues = TheQueues();
  {
    std::lock_guard lock(queues.immediateLock);
    _working.swap(queues.immediate);
  }
  RunAll(_working);

  const double now = engine::Time::Now();
  {
    std::lock_guard lock(queues.delayedLock);
    std::vector<Delayed> later;
    for (Delayed& item : queues.delayed) {
      if (item.due <= now) {
        _working.push_back(std::move(item.action));
      } else {
        later.push_back(std::move(item));
      }
    }
    queues.delayed.swap(later);
  }
  RunAll(_working);
}

}  // namespace Framework
