// Moves its object along a shaped path: a linear engine tween drives a time from 0 to 1, and one
// curve per axis maps that time to a blend between a start and an end value (0 the start, 1 the
// end, beyond them unclamped). One tween runs at a time; a new one kills the old without
// completing it, so the completion function stays set for the new one.
#pragma once

#include <functional>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/curve.h"
#include "presentation/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Framework {

class NormalizedTweener : public engine::Behaviour {
 public:
  enum class TweenType : int { AnchoredPos = 0, LocalPostion = 1, Postion = 2, Rotation = 3 };

  // From the driven property's current value to `end`.
  std::shared_ptr<Tweener> To(base::Vector3 end, float duration, float delay);
  // From `start` back to the driven property's current value.
  std::shared_ptr<Tweener> By(base::Vector3 start, float duration, float delay);
  // Kills the running tween, completing it first when asked.
  void Kill(bool complete);
  // Replaces the function called once the tween completes; the one before is not released.
  void OnComplete(const base::Function& function) { _onComplete = function; }
  // Runs at every completion, before the script's function, and stays set.
  void OnCompleteCS(std::function<void()> action) { _onEndCS = std::move(action); }
  // Kills the running tween and drives another property from now on.
  void SetType(int type);

  base::Vector3 GetValue() const;
  void SetValue(base::Vector3 value);
  void SetNormalizedTime(float t);

  bool IsTweening() const { return _tween && _tween->IsActive(); }

  TweenType _tweenType = TweenType::AnchoredPos;
  engine::Curve _curveX, _curveY, _curveZ;
  base::Vector3 _startValue, _endValue, _currentValue;

 private:
  void OnWake() override;
  void OnDestroy() override;
  std::shared_ptr<Tweener> Start(float duration, float delay);
  void Completed();

  base::Ref<engine::RectTransform> _rectTransform;
  base::Function _onComplete;
  std::function<void()> _onEndCS;
  std::shared_ptr<engine::Tween> _tween;
};

}  // namespace Framework
