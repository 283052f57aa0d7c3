// Moves members over time along an ease: to values or by changes, each as a number or along a
// Bezier curve, optionally there and back. Each pass captures its begin values when it starts, so a
// `To` moves from wherever the member is then, and a `By` in a loop adds up.
#pragma once

#include "kq/tween/tween_properties.h"
#include "kq/tween/tween_step_base.h"
#include "kq/tween/tween_targets.h"

namespace kq {

class TweenStep final : public TweenStepBase {
 public:
  struct Timing {
    double duration = 0;  // ms
    bool playback = false;
    EaseHandler ease;  // null is Linear
    base::Function onPlayback;
  };

  TweenStep(bool isTo, TweenProperties properties, Timing timing);
  TweenStep(bool isTo, TweenBezierProperties properties, Timing timing);
  TweenStep(bool isTo, TweenMixProperties properties, Timing timing);

  void Update(double time, double& remain, int& stepDelta) override;
  void Clear() override;

  // What every update reads comes first, in the cache line of the base's hot fields.
  const double Duration;

 private:
  double time = 0;
  TweenTargets _targets;

 public:
  const bool IsTo;
  const bool Playback;

 private:
  bool isInitialized = false;
  base::ease::Curve _curve;  // the ease when it is a known curve, for a direct call
  // The quick update for a pass under way with the step's curve, or null when the step has none:
  // with playback, without duration, or with an ease of the script's own.
  Runner _timed = nullptr;

 public:
  // Exactly one of them is set.
  const TweenProperties Properties;
  const TweenBezierProperties PropertiesBezier;
  const TweenMixProperties PropertiesMix;
  const EaseHandler& Ease() const { return _ease; }  // null is Linear
  base::Function OnPlayback;

 private:
  // A path's value, or its curve's points, which the const maps above keep in place.
  struct Goal {
    double value = 0;
    const std::vector<double>* points = nullptr;
  };

  TweenStep(bool isTo, TweenProperties plain, TweenBezierProperties bezier, TweenMixProperties mix,
            Timing timing);
  // A pass under way with the curve C, written into the loop. At the update that ends the pass it
  // goes the general way.
  template <base::ease::Curve C>
  static void RunTimed(TweenStepBase& step, double time, double& remain, int& stepDelta);
  static Runner TimedRunner(base::ease::Curve curve);
  void BuildTargets();
  void Capture(TweenDrive& drive) const;
  double CurveValue(const TweenDrive& drive, double x) const;
  void TurnBack();  // at the half of a step with playback

  EaseHandler _ease;
  std::vector<std::string> _paths;
  std::vector<Goal> _goals;
};

}  // namespace kq
