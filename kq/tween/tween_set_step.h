// Writes members at once: each path to its value, or the value added to what the member holds.
#pragma once

#include "kq/tween/tween_properties.h"
#include "kq/tween/tween_step_base.h"
#include "kq/tween/tween_targets.h"

namespace kq {

class TweenSetStep final : public TweenStepBase {
 public:
  TweenSetStep(bool isTo, TweenProperties properties);

  void Update(double time, double& remain, int& stepDelta) override;
  void Clear() override { _targets.Clear(); }

  const bool IsTo;
  const TweenProperties Properties;

 private:
  std::vector<std::string> _paths;
  std::vector<double> _values;
  TweenTargets _targets;
};

}  // namespace kq
