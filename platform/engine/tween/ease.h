// The kinds of motion a tween can follow, by the numbers that scripts pass, and their curves.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/data/easing.h"
#include "platform/engine/engine.h"

namespace engine {

// Scripts pass these numbers as they stand. `Unset` takes the tween engine's default ease.
// `InternalZero` jumps to the end at once and `InternalCustom` follows a curve given in code.
enum class Ease : uint8_t {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  InternalZero,
  InternalCustom,
};

// The overshoot of the Back curves when a tween gives none.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The shape parameters of a curve. `overshoot` is the Back curves' overshoot, the Elastic curves'
// amplitude (at least 1) and the Flash curves' number of flashes; `period` is the Elastic curves'
// period as a share of the duration (0: the standard 0.3, 0.45 in-out). An odd number of flashes
// ends at the end value, an even one back at the start.
struct EaseShape {
  float overshoot = kDefaultOvershoot;
  float period = 0;
  bool customOvershoot = false;  // false: each family's own default (Flash: 3 flashes)
};

// The eased fraction, from 0 at time 0 to 1 at `duration` (Back, Elastic and Flash leave [0, 1]
// in between). A duration of 0 or less, and `InternalZero`, give 1. `Unset` and a custom kind
// without a curve are eased as `OutQuad`.
float Evaluate(Ease ease, float time, float duration, const EaseShape& shape,
               const std::function<float(float)>* custom = nullptr);
// The same with the standard shapes; the common kinds inline, since every tween eases every frame.
inline float Evaluate(Ease ease, float time, float duration) {
  if (duration > 0) {
    const double t = time, d = duration;
    switch (ease) {
      case Ease::Linear:
        return static_cast<float>(base::ease::Linear(t, 0, 1, d));
      case Ease::Unset:
      case Ease::OutQuad:
        return static_cast<float>(base::ease::QuadraticOut(t, 0, 1, d));
      case Ease::InQuad:
        return static_cast<float>(base::ease::QuadraticIn(t, 0, 1, d));
      case Ease::InOutQuad:
        return static_cast<float>(base::ease::QuadraticInOut(t, 0, 1, d));
      default:
        break;
    }
  }
  return Evaluate(ease, time, duration, EaseShape{});
}

// Whether scripts may name it: 0 to 37.
bool IsEase(int value);

}  // namespace engine
