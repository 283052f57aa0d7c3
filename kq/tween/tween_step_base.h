// One step of a tween's program. A step consumes time and says how far the program moves on, so
// that one update runs as many steps as its time allows.
#pragma once

#include "kq/core/object_ex.h"
#include "kq/ease/tween_ease.h"
#include "platform/base/data/easing.h"

namespace kq {

class Tween;

class TweenStepBase : public ObjectEx {
 public:
  // Consumes up to `time` ms. `remain` is the time it did not use; `stepDelta` is 0 to stay on
  // this step, 1 to go on, and negative to jump back.
  virtual void Update(double time, double& remain, int& stepDelta) = 0;
  // What a tween or group calls: Update, or a quicker way to the same effect that the step has
  // for the state it is in. It reads no more than the step's own hot fields to get there.
  void Run(double time, double& remain, int& stepDelta) { _run(*this, time, remain, stepDelta); }
  // Lets go of callbacks and targets once the tween has left its module.
  virtual void Clear() {}

  bool IsTweenStopped() const;
  // The cache line that a tick reads first, for prefetching.
  const void* HotFields() const { return static_cast<const void*>(&_run); }

  kq::Tween* Tween = nullptr;  // owns the step, so outlives it
  int Nest = 0;                // the depth of groups at which it was added

 protected:
  using Runner = void (*)(TweenStepBase& step, double time, double& remain, int& stepDelta);
  static void RunUpdate(TweenStepBase& step, double time, double& remain, int& stepDelta) {
    step.Update(time, remain, stepDelta);
  }
  // What a tick reads of a step starts a cache line here, which the step's own hot fields may
  // share: the step is aligned to a line for it.
  alignas(64) Runner _run = &RunUpdate;

 public:
  const void* hotData = nullptr;  // what an update reads first, for prefetching; may be null
};

namespace detail {

// Where a timed step stands after `time` ms more.
struct TweenTime {
  double x;       // the curve's time: out to the end at half time and back with playback
  bool turned;    // this update crossed the half of a step with playback
  bool finished;  // the step is over; its `time` starts again at 0
  double remain;  // what is left once it is over
};

// Inline, since every timed step of every tween runs these at every tick.
inline TweenTime AdvanceTime(double& time, double t, double duration, bool playback) {
  const double old = time;
  time += t;
  const double c = time < duration ? time : duration;
  TweenTime when{c, false, false, 0};
  if (playback) {
    when.x = c < duration / 2 ? 2 * c : 2 * (duration - c);
    when.turned = old < duration / 2 && time >= duration / 2;
  }
  if (time >= duration) {
    when.finished = true;
    when.remain = time - duration;
    time = 0;
  }
  return when;
}

// The ease of the curve time; a step without duration is at its end, or back at its start. A
// known curve is called directly, any other ease through its handler.
// It takes the curve's time `x` alone, so that the rest of a TweenTime need not be in memory.
inline double Eased(base::ease::Curve curve, const EaseHandler& ease, double x, double begin,
                    double change, double duration, bool playback) {
  if (!(duration > 0)) return playback ? begin : begin + change;
  if (curve) return curve(x, begin, change, duration);
  return ease(x, begin, change, duration);
}

// The curve behind a handler, or null when it is some other function. No handler is Linear.
inline base::ease::Curve CurveOf(const EaseHandler& ease) {
  if (!ease) return &base::ease::Linear;
  const auto* curve = ease.target<base::ease::Curve>();
  return curve ? *curve : nullptr;
}

}  // namespace detail
}  // namespace kq
