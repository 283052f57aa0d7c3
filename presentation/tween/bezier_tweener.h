// Moves its object along a Bezier curve of 3 to 6 control points, given in the space of the
// driven property: a linear engine tween drives the curve's parameter from 0 to 1, so the
// object starts on the first point, not where it was.
#pragma once

#include <vector>

#include "platform/engine/scene/behaviour.h"
#include "presentation/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Framework {

class BezierTweener : public engine::Behaviour {
 public:
  // Any value other than 2 and 3 drives the anchored position.
  enum class TweenType : int { AnchoredPos = 1, LocalPostion = 2, Postion = 3 };

  BezierTweener() = default;

  void SetPoints(std::vector<base::Vector3> points) { _points = std::move(points); }
  // None, with an error line, when the points are not 3 to 6.
  std::shared_ptr<Tweener> To(float duration, float delay);
  void To(std::vector<base::Vector3> points, float duration, float delay);
  void Kill(bool complete);
  // Replaces the function called once the tween completes; the one before is not released.
  void OnComplete(const base::Function& function) { _onComplete = function; }

  base::Vector3 GetValue() const;
  void SetNormalizedTime(float t);

  int GetTweenType() const { return static_cast<int>(_tweenType); }
  void SetTweenType(int type) { _tweenType = static_cast<TweenType>(type); }
  const std::vector<base::Vector3>& GetPoints() const { return _points; }

  TweenType _tweenType = TweenType::AnchoredPos;
  std::vector<base::Vector3> _points;
  base::Vector3 _currentValue;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void SetValue(base::Vector3 value);
  void Completed();

  base::Ref<engine::RectTransform> _rectTransform;
  base::Function _onComplete;
  std::shared_ptr<engine::Tween> _tween;
};

}  // namespace Framework
