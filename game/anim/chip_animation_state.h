// One leg of a chip's flight: from a start to an end point over `duration` seconds after `delay`,
// eased by a curve, with the scale growing linearly and a spin per frame. Legs chain through
// `nextState`.
#pragma once

#include <memory>

#include "platform/base/data/vectors.h"
#include "platform/base/types/object.h"
#include "platform/engine/scene/curve.h"

namespace Game {

class ChipAnimationState : public base::Object {
 public:
  float duration = 0;  // seconds of motion
  float time = 0;      // seconds elapsed
  float delay = 0;     // seconds before the motion starts
  engine::Curve curve;
  base::Vector3 rotationSpeed;  // Euler degrees a frame
  base::Vector3 position, startPosition, endPosition;
  float scale = 0, startScale = 0, endScale = 0;
  std::shared_ptr<ChipAnimationState> nextState;

  bool IsCompleted() const { return time >= duration + delay; }
  void Update(float deltaTime);

  // The part of the motion done: 0 while the delay lasts, then 1 at once for a leg of no length
  // or no duration, whose division would give no number.
  static float Fraction(float time, float delay, float duration);
  // Seconds to cover `distance` at `speed`; 0 when that gives no finite time.
  static float DurationOf(float distance, float speed);
};

}  // namespace Game
