#include "kq/tween/tween_step_base.h"

#include <algorithm>

#include "kq/tween/tween.h"

namespace kq {

bool TweenStepBase::IsTweenStopped() const { return Tween->IsStopped(); }

namespace detail {

TweenTime AdvanceTime(double& time, double t, double duration, bool playback) {
  const double old = time;
  time += t;
  const double c = std::min(duration, time);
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

double Eased(const EaseHandler& ease, const TweenTime& when, double begin, double change,
             double duration, bool playback) {
  if (!(duration > 0)) return playback ? begin : begin + change;
  return ease ? ease(when.x, begin, change, duration)
              : TweenEase::Linear(when.x, begin, change, duration);
}

}  // namespace detail
}  // namespace kq
