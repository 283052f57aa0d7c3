#include "platform/base/tasks/task.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_set>

#include "platform/base/system/log.h"

namespace base {
namespace detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  std::mutex mutex;
  std::atomic<TaskStatus> status = TaskStatus::Running;
  std::shared_ptr<void> result;
  std::exception_ptr error;
  std::vector<std::pair<AnyTask::CallbackId, std::function<void()>>> callbacks;
  AnyTask::CallbackId lastCallback = 0;

  // For a coroutine. `wait` numbers its waits, so that a late wake-up of an earlier one is ignored.
  std::coroutine_handle<> frame;
  std::atomic<bool> cancelRequested = false;
  uint64_t wait = 0;
  bool suspended = false;
  bool resumesOnMain = false;
};

namespace {

// Every coroutine that has not ended, so that shutdown can unwind it.
std::mutex unfinishedMutex;
std::unordered_set<TaskState*> unfinished;

// Schedules the coroutine if it is still in that wait; any wait when none is given. `here` resumes
// it in this call when this is the kind of thread that it resumes on.
void Wake(const TaskPointer& state, std::optional<uint64_t> wait, bool here = false) {
  std::unique_lock lock(state->mutex);
  if (!state->suspended || (wait && *wait != state->wait)) return;
  state->suspended = false;
  const bool onMain = state->resumesOnMain;
  lock.unlock();
  if (here && onMain == IsMainThread()) return state->frame.resume();
  (onMain ? PostToMain : PostToPool)([state] { state->frame.resume(); });
}

uint64_t BeginWait(TaskState& state, bool resumesOnMain) {
  std::lock_guard lock(state.mutex);
  state.suspended = true;
  state.resumesOnMain = resumesOnMain;
  return ++state.wait;
}

TaskStatus StatusFor(const std::exception_ptr& error) {
  if (!error) return TaskStatus::Succeeded;
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return TaskStatus::Cancelled;
  } catch (...) {
    return TaskStatus::Failed;
  }
}

void EndAsCancelled(const TaskPointer& state) {
  if (state->status != TaskStatus::Running) return;
  EndTask(state, nullptr, std::make_exception_ptr(Cancelled()));
}

}  // namespace

PromiseBase::PromiseBase(std::coroutine_handle<> frame) : _state(std::make_shared<TaskState>()) {
  _state->frame = frame;
  std::lock_guard lock(unfinishedMutex);
  unfinished.insert(_state.get());
}

// What could throw here is a failure to allocate, which ends the process either way.
PromiseBase::~PromiseBase() {  // NOLINT(bugprone-exception-escape)
  {
    std::lock_guard lock(unfinishedMutex);
    unfinished.erase(_state.get());
  }
  if (_returned || _error) EndTask(_state, std::move(_result), std::exchange(_error, nullptr));
  EndAsCancelled(_state);
}

// Once the callback is registered the coroutine may have run on and ended, so only locals follow.
void PromiseBase::SuspendUntil(TaskPointer awaited, std::optional<bool> resumesOnMain,
                               bool atOnce) {
  const TaskPointer state = _state;
  const uint64_t wait = BeginWait(*state, resumesOnMain.value_or(IsMainThread()));
  // Whoever ends the task keeps it alive for the callback. A task cancelled because its last
  // source went, as when a frame that held it is destroyed, never resumes the awaiter inside that.
  const TaskState* ended = awaited.get();
  AnyTask(std::move(awaited)).OnDone([state, wait, atOnce, ended] {
    Wake(state, wait, atOnce && ended->status != TaskStatus::Cancelled);
  });
  if (state->cancelRequested) Wake(state, wait);
}

void PromiseBase::SuspendAndMove(bool toMain) {
  const TaskPointer state = _state;
  Wake(state, BeginWait(*state, toMain));
}

void PromiseBase::ThrowIfCancelled() const {
  if (_state->cancelRequested) throw Cancelled();
}

TaskPointer NewSourceState() {
  auto state = std::make_shared<TaskState>();
  // A second count over the same state, kept by the sources alone.
  return TaskPointer(std::shared_ptr<void>(nullptr, [state](void*) { EndAsCancelled(state); }),
                     state.get());
}

TaskPointer TaskOfSource(const TaskPointer& source) { return source->shared_from_this(); }

bool EndTask(const TaskPointer& pointer, std::shared_ptr<void> result, std::exception_ptr error) {
  const TaskPointer state = pointer->shared_from_this();  // a callback may drop the caller's
  const TaskStatus status = StatusFor(error);
  std::unique_lock lock(state->mutex);
  if (state->status != TaskStatus::Running) return false;
  state->result = std::move(result);
  state->error = std::exchange(error, nullptr);
  state->suspended = false;
  state->status = status;
  const auto callbacks = std::exchange(state->callbacks, {});
  lock.unlock();
  for (const auto& [id, callback] : callbacks) callback();
  return true;
}

void UnwindSuspendedTasks() {
  for (;;) {
    std::unique_lock lock(unfinishedMutex);
    if (unfinished.empty()) return;
    const auto frame = (*unfinished.begin())->frame;
    lock.unlock();
    frame.destroy();
  }
}

}  // namespace detail

TaskStatus AnyTask::Status() const {
  return _state ? _state->status.load() : TaskStatus::Succeeded;
}

std::exception_ptr AnyTask::Failure() const { return _state && IsDone() ? _state->error : nullptr; }

void AnyTask::Cancel() const {
  if (IsDone()) return;
  if (!_state->frame) return detail::EndAsCancelled(_state);
  _state->cancelRequested = true;
  detail::Wake(_state, std::nullopt);
}

AnyTask::CallbackId AnyTask::OnDone(std::function<void()> callback) const {
  if (_state) {
    std::lock_guard lock(_state->mutex);
    if (!IsDone()) {
      _state->callbacks.emplace_back(++_state->lastCallback, std::move(callback));
      return _state->lastCallback;
    }
  }
  callback();
  return 0;
}

void AnyTask::RemoveCallback(CallbackId id) const {
  if (!_state) return;
  std::function<void()> removed;  // its captures go after the lock has
  std::lock_guard lock(_state->mutex);
  auto& callbacks = _state->callbacks;
  const auto entry = std::ranges::find_if(callbacks, [&](auto& each) { return each.first == id; });
  if (entry == callbacks.end()) return;
  removed = std::move(entry->second);
  callbacks.erase(entry);
}

void AnyTask::LogFailure() const {
  OnDone([task = *this] {
    if (task.Status() == TaskStatus::Failed) Log::Guard([&] { task.ThrowIfFailed(); });
  });
}

const void* AnyTask::RawResult() const {
  if (!IsDone()) throw Error("the task is still running");
  if (const auto failure = Failure()) std::rethrow_exception(failure);
  return _state ? _state->result.get() : nullptr;
}

Task<size_t> WhenAny(std::vector<AnyTask> tasks) {
  if (tasks.empty()) throw ArgumentError("WhenAny needs a task");
  TaskSource<size_t> first;
  for (size_t i = 0; i < tasks.size(); ++i) {
    const auto id = tasks[i].OnDone([first, i] { first.Succeed(i); });
    // A long-lived loser must not collect the callbacks of every race it was in.
    first.GetTask().OnDone([task = tasks[i], id] { task.RemoveCallback(id); });
  }
  return first.GetTask();
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  for (const AnyTask& task : tasks) co_await WhenAny({task});
  for (const AnyTask& task : tasks) task.ThrowIfFailed();
}

}  // namespace base
