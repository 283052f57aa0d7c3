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
    : IsTo(isTo),
      Properties(std::move(plain)),
      PropertiesBezier(std::move(bezier)),
      PropertiesMix(std::move(mix)),
      Duration(timing.duration),
      Playback(timing.playback),
      Ease(std::move(timing.ease)),
      OnPlayback(std::move(timing.onPlayback)) {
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

void TweenStep::Capture(TweenDrive& drive) const {
  const Goal& goal = _goals[drive.goal];
  drive.begin = drive.info.GetValue().As<double>();
  if (!goal.points) {
    drive.change = IsTo ? goal.value - drive.begin : goal.value;
    return;
  }
  // Kept between passes, so that a loop reuses its room.
  drive.control.clear();
  drive.control.push_back(0);
  for (const double point : *goal.points)
    drive.control.push_back(IsTo ? point - drive.begin : point);
}

void TweenStep::Update(double t, double& remain, int& stepDelta) {
  if (_targets.IsBuilt()) {
    _targets.Refresh();
  } else {
    _targets.Build(Tween->Targets, _paths);
  }
  const detail::TweenTime when = detail::AdvanceTime(time, t, Duration, Playback);
  for (TweenTarget& entry : _targets.entries) {
    for (TweenDrive& drive : entry.drives) {
      if (!isInitialized) Capture(drive);
      double value;
      if (_goals[drive.goal].points) {
        const double progress = detail::Eased(Ease, when, 0, 1, Duration, Playback);
        value = drive.begin + Util::Bezier(progress, drive.control);
      } else {
        value = detail::Eased(Ease, when, drive.begin, drive.change, Duration, Playback);
      }
      drive.info.SetValue(value);
    }
  }
  isInitialized = true;
  if (when.turned && OnPlayback && !IsTweenStopped()) OnPlayback();
  if (when.finished) {
    isInitialized = false;
    remain = when.remain;
    stepDelta = 1;
  } else {
    remain = 0;
    stepDelta = 0;
  }
}

void TweenStep::Clear() {
  Ease = nullptr;
  OnPlayback = nullptr;
  _targets.Clear();
}

}  // namespace kq
