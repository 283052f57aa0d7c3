/*
 * Suspends and resumes coroutines, and carries completion and failure between routines that wait
 * for each other. A Wait or a task puts the run in one of three lists, which ResumeRoutines polls;
 * waiting for another routine puts it in that routine's _waiters, and Finish resumes it directly.
 * Lists and waiters hold shared pointers, so a suspended run needs no outside handle. Stop and
 * Resume take one more reference, since the code they run may drop the last.
 */
#include "platform/engine/scene/routine.h"

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct Waiting {
  std::vector<std::shared_ptr<RoutineRun>> at[3];  // by Wait::Point

  ~Waiting() {
    for (auto& list : at) {
      // The list is emptied first, because stopping a run destroys its locals, and their
      // destructors may reach these lists again.
      for (const auto& run : std::exchange(list, {})) run->Stop();
    }
  }
};

auto& WaitingAt(Wait::Point point) { return Global<Waiting>().at[static_cast<int>(point)]; }

Routine Signal(Wait wait, TaskSource<> source) {
  try {
    co_await wait;
    source.Succeed();
  } catch (const std::exception&) {
    source.Fail(std::current_exception());
  }
}

}  // namespace

Task<> Wait::AsTask() const {
  TaskSource<> source;
  // Captures copies, since the posted call may run after this Wait is gone. The temporary Routine
  // can go once Start returns, as the waiting list then holds the run.
  auto start = [wait = *this, source] { Signal(wait, source).Run()->Start(); };
  IsMainThread() ? start() : PostToMain(start);
  return source.GetTask();
}

RoutineRun::~RoutineRun() {
  if (_frame) _frame.destroy();
}

void RoutineRun::Start() {
  if (_stage == Stage::New && _frame) Resume();
}

void RoutineRun::Stop() {
  if (IsDone()) return;
  const auto keepAlive = Shared(this);
  _stopRequested = true;
  // A running frame cannot be destroyed from inside itself. The request flag makes Resume finish
  // it at its next suspension.
  const bool running = _stage == Stage::Running;
  if (!running) _stage = Stage::Done;  // so that the child's end does not resume it
  if (const auto child = std::move(_child)) child->Stop();
  if (!running) Finish();
}

void RoutineRun::Resume() {
  const auto keepAlive = Shared(this);
  _stage = Stage::Running;
  _frame.resume();
  _stage = Stage::Waiting;
  if (_frame.done() || _stopRequested) Finish();
}

void RoutineRun::Finish() {
  _stage = Stage::Done;
  _wait = {};
  // The stage is already Done, so a local's destructor that calls Stop returns at once, and the
  // cleared handle keeps ~RoutineRun from destroying the frame twice.
  if (_frame) std::exchange(_frame, nullptr).destroy();
  // During an inline start the awaiting routine is not in _waiters yet, but its await_resume will
  // rethrow the failure, so it counts as heard.
  bool heard = _awaitedInline;
  for (const auto& waiter : std::exchange(_waiters, {})) {
    if (waiter->_stage != Stage::Waiting) continue;
    heard = true;
    waiter->Resume();
  }
  if (_failure && !heard) Log::Guard([this] { std::rethrow_exception(_failure); });
}

void RoutineRun::BeginWait(const Wait& wait) {
  _wait = wait;
  _waitFrame = Time::FrameNumber();
  _dueTime = (wait.scaled ? Time::Now() : Time::UnscaledNow()) + wait.seconds;
  WaitingAt(wait.point).push_back(Shared(this));
}

bool RoutineRun::IsDue() const {
  if (_wait.point != Wait::Point::Update) return true;
  constexpr double kRoundingOfFrames = 1e-6;
  const double now = _wait.scaled ? Time::Now() : Time::UnscaledNow();
  // A wait of 0 seconds begun in frame 10 is due in frame 11 at the earliest.
  if (Time::FrameNumber() == _waitFrame || now + kRoundingOfFrames < _dueTime) return false;
  const auto condition = _wait.condition;  // it may stop the routine
  return !condition || condition();
}

void ResumeRoutines(Wait::Point point) {
  auto& list = WaitingAt(point);
  // Routines that begin a wait meanwhile are appended, and left for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    // A copy of the pointer, since resuming may append to the list and move its storage.
    const auto run = list[i];
    try {
      if (!run->IsDone() && !run->IsDue()) continue;
    } catch (const std::exception&) {
      // A condition that throws ends the run, and Finish passes the failure on.
      run->_failure = std::current_exception();
      run->Stop();
    }
    // Cleared before resuming, because the run may append itself again; the empty slots are erased
    // after the loop.
    list[i] = nullptr;
    if (!run->IsDone()) run->Resume();
  }
  std::erase(list, nullptr);
}

Routine Routine::promise_type::get_return_object() {
  auto shared = std::make_shared<RoutineRun>();
  // The run owns the frame and the promise points back with a plain pointer, so they form no
  // ownership cycle.
  run = shared.get();
  run->_frame = std::coroutine_handle<promise_type>::from_promise(*this);
  return Routine(std::move(shared));
}

bool Routine::RoutineAwaiter::await_ready() const {
  // A new routine runs here up to its first wait, and if it ends by then the caller does not
  // suspend. Only a routine started this way becomes the child that Stop takes along.
  if (other && other->_stage == RoutineRun::Stage::New && !self._stopRequested) {
    self._child = other;
    other->_awaitedInline = true;
    other->Start();
    other->_awaitedInline = false;
  }
  return !self._stopRequested && (!other || other->IsDone());
}

void Routine::RoutineAwaiter::await_suspend(std::coroutine_handle<>) const {
  // After a stop request nothing is registered; the suspension just returns control to Resume,
  // which finishes the run.
  if (!self._stopRequested) other->_waiters.push_back(Shared(&self));
}

void Routine::RoutineAwaiter::await_resume() const {
  self._child = nullptr;
  if (other && other->_failure) std::rethrow_exception(other->_failure);
}

}  // namespace engine
