// Eases a number that belongs to no member and hands each value to a callback.
#pragma once

#include "kq/tween/tween_step_base.h"
#include "platform/base/types/value.h"

namespace kq {

class TweenValueStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;
  void Clear() override;

  double From = 0;
  double Change = 0;    // the end value less From
  double Duration = 0;  // ms
  bool Playback = false;
  EaseHandler Ease;  // null is Linear
  base::Function OnPlayback;
  base::Function OnUpdate;  // called also while the tween runs to its end after a stop

 private:
  double time = 0;
};

}  // namespace kq
