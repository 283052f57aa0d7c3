// A bar that shows a value from 0 to 1 by the width or height of a layout rectangle: `_minSize`
// just above 0, `_maxSize` at 1, and nothing at all at 0. A change can be animated, over a time
// that grows with the share of the bar that changes; one too small to see is made at once.
#pragma once

#include <memory>

#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rect_transform.h"

namespace Framework {

class SizeDeltaProgress : public engine::Behaviour {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // 0 without a target, or when the two sizes are equal.
  float GetValue() const;
  float GetDestValue() const { return _destValue; }
  // Stops a change under way where it is, without its callback. Gives the animation's duration in
  // seconds, or 0 when the size was set at once; the callback runs once when the size is reached.
  float SetValue(float value, bool playAnim = true, base::Function callback = {});

  base::Ref<engine::RectTransform> Target() const { return _target; }
  float MaxSize() const { return _maxSize; }
  void SetMaxSize(float size) { _maxSize = size; }
  bool IsAnimating() const { return _tween && _tween->IsActive(); }

  // Set in the scene.
  Axis _axis = Axis::Horizontal;
  base::Ref<engine::RectTransform> _target;
  float _minSize = 0, _maxSize = 0;
  float _minDuration = 0.1f, _maxDuration = 1;

  const float _minAnimSize = 2;
  float _destValue = 0;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  float Size() const;
  void SetSize(float size);
  void Kill();

  // The running change of the driven size, with the tween engine's default ease.
  std::shared_ptr<engine::Tween> _tween;
};

}  // namespace Framework
