/*
 * Carries actions to the main thread: a caller already there runs its action at once, while one
 * from another thread goes into a queue that a scene component empties in its update. The queue,
 * the quit flag and the reference to that component share one process-wide state. Quitting stops
 * only the queued path; direct calls on the main thread still run.
 */
#include "corvane/core/async/async_utils.h"

#include <atomic>

#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/threads.h"
#include "platform/engine/scene/scene_object.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<AsyncUtils>()->WithPrefixTag("CorVane");
  return s_logger;
}

// The queue outlives the proxy's absence, so that what is queued before Install runs after it.
struct DispatchState {
  ConcurrentQueue<AsyncUtils::Action> actionQueue;
  std::atomic<bool> quit = false;
  base::Ref<AsyncUtils::AsyncUtilsUpdateProxy> s_updateProxy;  // main thread only
};

DispatchState& State() { return base::Global<DispatchState>(); }

}  // namespace

void detail::RunContinuationOnMainThread(std::function<void()> continuation) {
  AsyncUtils::RunOnMainThread(std::move(continuation));
}

ConcurrentQueue<AsyncUtils::Action>& AsyncUtils::AsyncUtilsUpdateProxy::actionQueue() const {
  return State().actionQueue;
}

void AsyncUtils::AsyncUtilsUpdateProxy::OnUpdate() {
  ConcurrentQueue<Action>& queue = actionQueue();
  Action action;
  while (queue.TryDequeue(action)) {
    if (!action) continue;
    // Caught for each action, so that one failure is logged and the rest of the queue still runs.
    try {
      // Emptying `action` first means that whatever the function captured is released when this
      // call ends, not when the next action is dequeued.
      std::exchange(action, nullptr)();
    } catch (const std::exception& error) {
      if (Logger()->canLogError()) Logger()->Error(error);
    }
  }
}

void AsyncUtils::AsyncUtilsUpdateProxy::OnQuit() {
  // Set before the clearing: the other way round, actions queued between the two would stay
  // behind.
  State().quit = true;
  CollectionExtensions::Clear(actionQueue());
}

void AsyncUtils::Install() {
  DispatchState& state = State();
  // Repeated calls make no second proxy, which lets StartOnProxy install on demand.
  if (state.s_updateProxy) return;
  const auto holder = engine::SceneObject::Create("AsyncUtilUpdateProxyHolder");
  holder->KeepAcrossScenes();
  state.s_updateProxy = holder->AddComponent<AsyncUtilsUpdateProxy>();
}

bool AsyncUtils::IsInMainThread() { return base::IsMainThread(); }

base::Ref<AsyncUtils::AsyncUtilsUpdateProxy> AsyncUtils::UpdateProxy() {
  return State().s_updateProxy;
}

void AsyncUtils::RunOnMainThread(Action action) {
  if (IsInMainThread()) {
    if (action) action();
    return;
  }
  DispatchState& state = State();
  if (!state.quit) state.actionQueue.Enqueue(std::move(action));
}

base::Task<> AsyncUtils::BgThreadRunOnMainThreadTemporarily(Action action) {
  co_await Awaiters::WaitForMainThread();
  action();
  co_await Awaiters::WaitForBackgroundThread();
}

}  // namespace QuenMoor::CorVane::Core
