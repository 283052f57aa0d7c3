// A coroutine that belongs to a behaviour and is spread over frames. Main thread only.
//
//   Routine Door::Open() {
//     co_await Seconds(0.5f);
//     co_await Swing();          // another routine
//     co_await request->Send();  // any Task
//   }
//   StartRoutine(Open());
//
// It does nothing until it is started or awaited, and then runs at once up to its first wait.
// Stopping it destroys its locals, which is its clean-up. A failure is thrown into the routines
// that wait for it, or logged when there are none.
#pragma once

#include "platform/base/tasks/task.h"
#include "platform/base/types/value.h"
#include "platform/engine/engine.h"

namespace engine {

// A moment in a later frame. Tasks may await one too, from any thread; they resume on the main one.
struct Wait {
  enum class Point { Update, FixedStep, EndOfFrame };

  Point point = Point::Update;
  double seconds = 0;
  bool scaled = true;
  std::function<bool()> condition;

  Task<> AsTask() const;
  auto operator co_await() const { return AsTask().operator co_await(); }
};

inline Wait NextFrame() { return {}; }
inline Wait NextFixedStep() { return {Wait::Point::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Point::EndOfFrame}; }
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
inline Wait UnscaledSeconds(double seconds) { return {.seconds = seconds, .scaled = false}; }
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

// An object that routines and scripts can wait for: `Engine.WaitFor(request)` in a script.
class Awaitable {
 public:
  virtual ~Awaitable() = default;
  // Ends when the object's work has; throws when there is nothing to wait for.
  virtual Task<> Completion() const = 0;
};

// One run of a routine; what scripts hold.
class RoutineRun : public Object {
 public:
  ~RoutineRun() override;

  // Behaviour::StartRoutine is the usual way. Does nothing unless it is new.
  void Start();
  // From inside itself it takes effect at the next wait. Routines that it started by awaiting them
  // stop with it; others that wait for it go on.
  void Stop();
  bool IsDone() const { return _stage == Stage::Done; }

 private:
  friend class Routine;
  friend void ResumeRoutines(Wait::Point point);
  enum class Stage { New, Running, Waiting, Done };

  void Resume();
  void Finish();
  void BeginWait(const Wait& wait);
  bool IsDue() const;

  std::coroutine_handle<> _frame;
  Stage _stage = Stage::New;
  bool _stopRequested = false;
  std::exception_ptr _failure;
  Wait _wait;
  double _dueTime = 0;
  int _waitFrame = 0;
  std::shared_ptr<RoutineRun> _child;
  std::vector<std::shared_ptr<RoutineRun>> _waiters;
  bool _awaitedInline = false;
};

// A handle; copies are the same routine. It tests true from its creation until it has ended.
class Routine {
 public:
  struct promise_type;

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

  explicit operator bool() const { return _run && !_run->IsDone(); }
  void Stop() const {
    if (_run) _run->Stop();
  }
  const std::shared_ptr<RoutineRun>& Run() const { return _run; }

 private:
  struct WaitAwaiter : std::suspend_always {
    RoutineRun& self;
    Wait wait;
    void await_suspend(std::coroutine_handle<>) const { self.BeginWait(wait); }
  };

  template <class T>
  struct TaskAwaiter {
    RoutineRun& self;
    Task<T> task;
    bool await_ready() const { return task.IsDone() && !self._stopRequested; }
    void await_suspend(std::coroutine_handle<>) const {
      self.BeginWait(Until([task = task] { return task.IsDone(); }));
    }
    T await_resume() const { return task.Result(); }
  };

  struct RoutineAwaiter {
    RoutineRun& self;
    std::shared_ptr<RoutineRun> other;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;
  };

  std::shared_ptr<RoutineRun> _run;
};

struct Routine::promise_type {
  RoutineRun* run = nullptr;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { run->_failure = std::current_exception(); }

  WaitAwaiter await_transform(Wait wait) { return {{}, *run, std::move(wait)}; }
  RoutineAwaiter await_transform(const Routine& other) { return {*run, other._run}; }
  template <class T>
  TaskAwaiter<T> await_transform(Task<T> task) {
    return {*run, std::move(task)};
  }
};

// For the frame loop.
void ResumeRoutines(Wait::Point point);

}  // namespace engine

template <>
struct base::Converter<engine::Routine> {
  using Shared = Converter<std::shared_ptr<engine::RoutineRun>>;
  static constexpr TypeInfo kInfo = Shared::kInfo;
  static Value To(const engine::Routine& routine) { return routine.Run(); }
  static engine::Routine From(const Value& value) { return engine::Routine(Shared::From(value)); }
};
