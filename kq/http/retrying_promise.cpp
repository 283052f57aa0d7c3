#include "kq/http/retrying_promise.h"

#include "kq/log/logging.h"
#include "kq/timer/timer.h"

namespace kq {

// What one attempt knows of itself. A timed-out attempt is never cancelled: whatever it reports
// later is ignored.
struct RetryingPromise::Run {
  bool timedOut = false;
  bool completed = false;
  bool reported = false;  // the work has called its onOver
  std::weak_ptr<Timer> timer;
};

namespace {

// Runs a caller's handler and keeps its failure for later, so that the run still ends.
void CallKeeping(const base::Function& handler, const base::Value& argument,
                 std::exception_ptr& failure) {
  if (!handler) return;
  try {
    handler(argument);
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}

}  // namespace

RetryingPromise::RetryingPromise() : KQID(Util::NewID()) {}

void RetryingPromise::AttemptWithTimeout() {
  auto self = base::Shared(this);
  auto run = std::make_shared<Run>();
  if (Timeout > 0) {
    run->timer = Util::Delay(Timeout, base::Function([self, run] { self->OnTimeout(*run); }));
  }
  try {
    Attempt([self, run](const base::Value& result) { self->OnAttemptOver(*run, result); },
            [self, run](double ratio) {
              // The late answer of a timed-out attempt comes after the work may have ended.
              if (self->_stopped || run->timedOut || run->completed) return;
              // A failing progress handler must not keep the work from its end.
              try {
                self->Progressed(ratio);
              } catch (const std::exception& failure) {
                Util::Error(Util::ExceptionToString(failure));
              }
            });
  } catch (const std::exception& failure) {
    // A failure after the work reported is the caller's handler's, which must not end the work a
    // second time.
    if (run->reported) throw;
    Util::Error(Util::ExceptionToString(failure));
    OnAttemptOver(*run, GID::error_unknown);
  }
}

void RetryingPromise::OnAttemptOver(Run& run, const base::Value& result) {
  run.reported = true;
  if (_stopped || run.timedOut || run.completed) return;
  run.completed = true;
  if (auto timer = run.timer.lock()) timer->Stop(false);
  Complete(result);
}

void RetryingPromise::OnTimeout(Run& run) {
  if (_stopped || run.completed) return;
  run.timedOut = true;
  if (TryCount != 0 && (TryCount < 0 || triedCount < TryCount)) {
    Util::Delay(TryDelay, base::Function([self = base::Shared(this)] { self->RetryStep(); }));
  } else {
    Complete(GID::error_timeout);
  }
}

void RetryingPromise::RetryStep() {
  if (_stopped) return;
  ++triedCount;
  // A failing handler must not leave the work without an attempt, holding its queue's slot.
  std::exception_ptr failure;
  CallKeeping(OnRetry, triedCount, failure);
  if (!_stopped) AttemptWithTimeout();
  if (failure) std::rethrow_exception(failure);
}

void RetryingPromise::Complete(const base::Value& result) {
  Resolve(result);
  std::exception_ptr failure;
  CallKeeping(OnComplete, result, failure);
  EndRun();
  if (failure) std::rethrow_exception(failure);
}

void RetryingPromise::Stop(bool trigger) {
  if (_stopped) return;
  _stopped = true;
  Reject();
  std::exception_ptr failure;
  if (trigger) CallKeeping(OnComplete, GID::error_manual_stopped, failure);
  EndRun();
  if (failure) std::rethrow_exception(failure);
}

void RetryingPromise::EndRun() {
  if (const auto over = OnOver) over();
}

}  // namespace kq
