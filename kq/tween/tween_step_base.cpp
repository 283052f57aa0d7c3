/*
 * Asks the owning tween whether it has stopped, which needs the full Tween type that the header
 * only declares.
 */
#include "kq/tween/tween_step_base.h"

#include "kq/tween/tween.h"

namespace kq {

bool TweenStepBase::IsTweenStopped() const { return Tween->IsStopped(); }

}  // namespace kq
