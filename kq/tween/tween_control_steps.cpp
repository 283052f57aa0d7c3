#include "kq/tween/tween_control_steps.h"

#include "kq/tween/tween.h"

namespace kq {

void TweenLoopStep::Update(double time, double& remain, int& stepDelta) {
  remain = time;
  ++counted;
  if (PreCount >= 1 && (Count <= 0 || counted < Count)) {
    stepDelta = -PreCount;
    if (Count <= 0) {
      // A pass that used no time would repeat for ever within this update: it ends the update
      // instead, and the body starts again at the next one.
      const uint64_t update = Tween->UpdateSerial();
      if (update == _jumpUpdate && time == _jumpTime) remain = 0;
      _jumpUpdate = update;
      _jumpTime = time;
    }
    return;
  }
  counted = 0;
  stepDelta = 1;
}

void TweenCallbackStep::Update(double time, double& remain, int& stepDelta) {
  remain = time;
  stepDelta = 1;
  if (Handler && !IsTweenStopped()) Handler();
}

void TweenFrameStep::Update(double time, double& remain, int& stepDelta) {
  if (Count <= 0 || counted < Count) {
    ++counted;
    remain = 0;
    stepDelta = 0;
    return;
  }
  counted = 0;
  remain = time;
  stepDelta = 1;
}

void TweenRateStep::Update(double time, double& remain, int& stepDelta) {
  Tween->Rate = IsTo ? Rate : Tween->Rate + Rate;
  remain = time;
  stepDelta = 1;
}

void TweenSleepStep::Update(double t, double& remain, int& stepDelta) {
  time += t;
  if (time >= Duration) {
    remain = time - Duration;
    stepDelta = 1;
    time = 0;
  } else {
    remain = 0;
    stepDelta = 0;
  }
}

}  // namespace kq
