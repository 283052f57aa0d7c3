/*
 * Writes its members in a single update and uses no time, so the program goes on with all of it.
 * The first update resolves the paths on the tween's targets; later ones, as in a loop, only
 * refresh them.
 */
#include "kq/tween/tween_set_step.h"

#include "kq/tween/tween.h"

namespace kq {

TweenSetStep::TweenSetStep(bool isTo, TweenProperties properties)
    : IsTo(isTo), Properties(std::move(properties)) {
  // Paths and values are filled in step, so a drive's goal indexes both.
  for (const auto& [path, value] : Properties) {
    _paths.push_back(path);
    _values.push_back(value);
  }
}

void TweenSetStep::Update(double time, double& remain, int& stepDelta) {
  if (_targets.IsBuilt()) {
    _targets.Refresh();
  } else {
    _targets.Build(Tween->Targets, _paths);
  }
  for (TweenDrive& drive : _targets.drives) {
    if (drive.info.IsGone()) continue;
    const double value = _values[drive.goal];
    // The addition reads the member afresh, so each pass of a loop adds the value again.
    drive.info.SetNumber(IsTo ? value : drive.info.GetValue().As<double>() + value);
  }
  remain = time;
  stepDelta = 1;
}

}  // namespace kq
