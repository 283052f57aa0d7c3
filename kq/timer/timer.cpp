/*
 * Counts tick time for a timer and fires its callback for the intervals passed, while the helpers
 * at the end ask the timer module for new timers through a notice. Update does no more than count
 * and fire: it neither settles the promise nor calls OnComplete, which in this code is left to
 * Stop.
 */
#include "kq/timer/timer.h"

#include <cmath>

#include "kq/core/gid.h"
#include "kq/core/util.h"

namespace kq {

Timer::Timer(double interval, int count, double rate, base::Function onOnce,
             base::Function onComplete)
    : Interval(interval),
      Count(count),
      Rate(rate),
      OnOnce(std::move(onOnce)),
      OnComplete(std::move(onComplete)) {}

void Timer::Update(double t) {
  if (_paused || _stopped) return;
  time += Rate * t;
  int64_t owed = 1;
  if (Interval > 0) {
    // Whole intervals reached, less the firings made: at Rate 1 and Interval 100, a first tick of
    // 250 owes trunc(2.5) - 0 = 2, and the callback gets 250, then 0.
    owed = static_cast<int64_t>(std::trunc(time / Interval)) - counted;
    if (owed < 1) return;
  }
  // Checked again before every firing, since the callback may pause or stop the timer.
  for (int64_t i = 0; i < owed && !IsFinished() && !_paused && !_stopped; ++i) {
    ++counted;
    if (OnOnce) OnOnce(time - lastTime, counted);
    lastTime = time;
  }
}

Timer& Timer::Pause() {
  _paused = true;
  return *this;
}

Timer& Timer::Resume() {
  _paused = false;
  return *this;
}

Timer& Timer::Stop(bool trigger) {
  if (_stopped) return *this;
  _stopped = true;
  Reject();
  if (trigger && OnComplete) OnComplete();
  return *this;
}

namespace Util {

std::shared_ptr<Timer> Delay(double time, const base::Function& handler) {
  return Notify<std::shared_ptr<Timer>>(GID::ni_timer_new, time, 1, 1, base::Function(), handler);
}

std::shared_ptr<Timer> Later(const base::Function& handler) {
  return Notify<std::shared_ptr<Timer>>(GID::ni_timer_new, 0, 1, 1, base::Function(), handler);
}

std::shared_ptr<Timer> Loop(const base::Function& onOnce, double interval, int count,
                            const base::Function& onComplete) {
  return Notify<std::shared_ptr<Timer>>(GID::ni_timer_new, interval, count, 1, onOnce, onComplete);
}

}  // namespace Util
}  // namespace kq
