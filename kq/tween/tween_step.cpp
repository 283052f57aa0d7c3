#include "kq/tween/tween_step.h"

#include "kq/tween/tween.h"

namespace kq {

TweenStep::TweenStep(bool isTo, TweenProperties properties, Timing timing)
    : TweenStep(isTo, std::move(properties), {}, {}, std::move(timing)) {}

TweenStep::TweenStep(bool isTo, TweenBezierProperties properties, Timing timing)
    : TweenStep(isTo, {}, std::move(properties), {}, std::move(timing)) {}

TweenStep::TweenStep(bool isTo, TweenMixProperties properties, Timing timing)
    : TweenStep(isTo, {}, {}, std::move(properties), std::move(timing)) {}

TweenStep::TweenStep(bool isTo, TweenProperties plain, TweenBezierProperties bezier,
                     TweenMixProperties mix, Timing timing)
    : Duration(timing.duration),
      IsTo(isTo),
      Playback(timing.playback),
      _curve(detail::CurveOf(timing.ease)),
      _timed(Playback || !(Duration > 0) ? nullptr : TimedRunner(_curve)),
      Properties(std::move(plain)),
      PropertiesBezier(std::move(bezier)),
      PropertiesMix(std::move(mix)),
      OnPlayback(std::move(timing.onPlayback)),
      _ease(std::move(timing.ease)) {
  const auto add = [this](const std::string& path, Goal goal) {
    _paths.push_back(path);
    _goals.push_back(goal);
  };
  for (const auto& [path, value] : Properties) add(path, {value});
  for (const auto& [path, points] : PropertiesBezier) add(path, {0, &points});
  for (const auto& [path, value] : PropertiesMix) {
    if (const auto* number = std::get_if<double>(&value)) {
      add(path, {*number});
    } else {
      add(path, {0, &std::get<std::vector<double>>(value)});
    }
  }
}

template <base::ease::Curve C>
void TweenStep::RunTimed(TweenStepBase& base, double t, double& remain, int& stepDelta) {
  auto& step = static_cast<TweenStep&>(base);
  const double time = step.time + t;
  if (!(time < step.Duration)) [[unlikely]] {
    step.Update(t, remain, stepDelta);
    return;
  }
  // What Update does for a pass under way without playback: the curve's time is the step's.
  step._targets.Refresh();
  step.time = time;
  for (TweenDrive& drive : step._targets.drives) {
    drive.info.SetNumber(drive.curve ? step.CurveValue(drive, time)
                                     : C(time, drive.begin, drive.change, step.Duration));
  }
  remain = 0;
  stepDelta = 0;
}

TweenStepBase::Runner TweenStep::TimedRunner(base::ease::Curve curve) {
  struct Known {
    base::ease::Curve curve;
    Runner run;
  };
  // The named curves and kq's own functions of them, which give the same numbers.
  static constexpr Known kKnown[] = {
#define KQ_TIMED(name) {&base::ease::name, &RunTimed<&base::ease::name>},
      BASE_EASES(KQ_TIMED)
#undef KQ_TIMED
#define KQ_TIMED(name) {&TweenEase::name, &RunTimed<&base::ease::name>},
          BASE_EASES(KQ_TIMED)
#undef KQ_TIMED
  };
  for (const Known& known : kKnown) {
    if (known.curve == curve) return known.run;
  }
  return nullptr;
}

// Out of line, like the building and the curves below: a tick runs only the plain path.
[[gnu::noinline]] void TweenStep::Capture(TweenDrive& drive) const {
  const Goal& goal = _goals[drive.goal];
  if (drive.info.IsGone()) return;  // its writes are skipped as well
  drive.begin = drive.info.GetValue().As<double>();
  drive.curve = goal.points != nullptr;
  if (!drive.curve) {
    drive.change = IsTo ? goal.value - drive.begin : goal.value;
    return;
  }
  // Kept between passes, so that a loop reuses its room.
  drive.control.clear();
  drive.control.push_back(0);
  for (const double point : *goal.points)
    drive.control.push_back(IsTo ? point - drive.begin : point);
}

[[gnu::noinline]] void TweenStep::BuildTargets() {
  _targets.Build(Tween->Targets, _paths);
  hotData = _targets.drives.data();
}

[[gnu::noinline]] double TweenStep::CurveValue(const TweenDrive& drive, double x) const {
  const double progress = detail::Eased(_curve, _ease, x, 0, 1, Duration, Playback);
  return drive.begin + Util::Bezier(progress, drive.control);
}

// Out of line: a call of a script's function makes values that a tick has no room for.
[[gnu::noinline]] void TweenStep::TurnBack() {
  if (OnPlayback && !IsTweenStopped()) OnPlayback();
}

void TweenStep::Update(double t, double& remain, int& stepDelta) {
  if (_targets.IsBuilt()) [[likely]] {
    _targets.Refresh();
  } else {
    BuildTargets();
  }
  const detail::TweenTime when = detail::AdvanceTime(time, t, Duration, Playback);
  // Every begin value before any write: two targets may lead to one member (a sprite and the
  // canvas group whose alpha it sets), and each must start where the member stood.
  if (!isInitialized) [[unlikely]] {
    for (TweenDrive& drive : _targets.drives) Capture(drive);
  }
  for (TweenDrive& drive : _targets.drives) {
    drive.info.SetNumber(drive.curve ? CurveValue(drive, when.x)
                                     : detail::Eased(_curve, _ease, when.x, drive.begin,
                                                     drive.change, Duration, Playback));
  }
  isInitialized = true;
  // Until the pass ends, the quick way does the same.
  _run = _timed ? _timed : &RunUpdate;
  if (when.turned) [[unlikely]]
    TurnBack();
  if (when.finished) {
    isInitialized = false;
    _run = &RunUpdate;
    remain = when.remain;
    stepDelta = 1;
  } else {
    remain = 0;
    stepDelta = 0;
  }
}

void TweenStep::Clear() {
  _ease = nullptr;
  _curve = &base::ease::Linear;
  _timed = nullptr;
  _run = &RunUpdate;
  OnPlayback = nullptr;
  _targets.Clear();
  hotData = nullptr;
}

}  // namespace kq
