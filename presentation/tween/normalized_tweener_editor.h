// Authoring aids that preview two-axis normalized tweens in a scene. An editor plays its tween
// when `play` is set and puts the start value back when `reset` is set; a controller sets those
// flags on every editor below it, holds the game at its time scale and scrubs the editors to
// its `time`. They are ordinary components and run wherever they are placed.
#pragma once

#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/curve.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Framework {

class NormalizedTweenerEditor : public engine::Behaviour {
 public:
  enum class TweenType : int { AnchoredPos = 0, LocalPostion = 1, Postion = 2 };

  // Blends x and y through their curves and writes them (z = 0 for positions).
  void SetNormalizedTime(float t);

  TweenType tweenType = TweenType::AnchoredPos;
  engine::Curve curveX, curveY;
  base::Vector2 startValue, endValue;
  float duration = 0.5f;
  float delay = 0;
  bool play = false, reset = false;
  base::Vector2 _currentValue;
  // The editor on the template this object was made from, which takes the settings on destroy.
  base::Ref<NormalizedTweenerEditor> _templateScript;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Write(base::Vector2 value);

  base::Ref<engine::RectTransform> _rectTransform;
  std::shared_ptr<engine::Tween> _tween;
};

class NormalizedTweenerController : public engine::Behaviour {
 public:
  bool play = false, reset = false;
  float timeScale = 1;
  float time = 0;
  float _currentTime = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::vector<base::Ref<NormalizedTweenerEditor>> _editors;
};

}  // namespace Framework
