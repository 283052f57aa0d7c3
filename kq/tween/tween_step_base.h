// One step of a tween's program. A step consumes time and says how far the program moves on, so
// that one update runs as many steps as its time allows.
#pragma once

#include "kq/core/object_ex.h"
#include "kq/ease/tween_ease.h"

namespace kq {

class Tween;

class TweenStepBase : public ObjectEx {
 public:
  // Consumes up to `time` ms. `remain` is the time it did not use; `stepDelta` is 0 to stay on
  // this step, 1 to go on, and negative to jump back.
  virtual void Update(double time, double& remain, int& stepDelta) = 0;
  // Lets go of callbacks and targets once the tween has left its module.
  virtual void Clear() {}

  bool IsTweenStopped() const;

  kq::Tween* Tween = nullptr;  // owns the step, so outlives it
  int Nest = 0;                // the depth of groups at which it was added
};

namespace detail {

// Where a timed step stands after `time` ms more.
struct TweenTime {
  double x;       // the curve's time: out to the end at half time and back with playback
  bool turned;    // this update crossed the half of a step with playback
  bool finished;  // the step is over; its `time` starts again at 0
  double remain;  // what is left once it is over
};

TweenTime AdvanceTime(double& time, double t, double duration, bool playback);

// The ease of the curve time; a step without duration is at its end, or back at its start.
double Eased(const EaseHandler& ease, const TweenTime& when, double begin, double change,
             double duration, bool playback);

}  // namespace detail
}  // namespace kq
