/*
 * Advances its own clock, eases From by Change and hands the number to OnUpdate, then calls
 * OnPlayback if this update crossed the half.
 */
#include "kq/tween/tween_value_step.h"

#include "kq/tween/tween.h"

namespace kq {

void TweenValueStep::Update(double t, double& remain, int& stepDelta) {
  // With playback and a Duration of 100, 30 ms more at time 80 finishes the step: the value is
  // From again, 10 ms remain and the clock restarts at 0.
  const detail::TweenTime when = detail::AdvanceTime(time, t, Duration, Playback);
  const double value =
      detail::Eased(detail::CurveOf(Ease), Ease, when.x, From, Change, Duration, Playback);
  if (OnUpdate) OnUpdate(value);
  if (when.turned && OnPlayback && !IsTweenStopped()) OnPlayback();
  remain = when.finished ? when.remain : 0;
  stepDelta = when.finished ? 1 : 0;
}

void TweenValueStep::Clear() {
  Ease = nullptr;
  OnPlayback = nullptr;
  OnUpdate = nullptr;
}

}  // namespace kq
