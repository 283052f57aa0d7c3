/*
 * Steps one leg of flight: Update advances the clamped clock, turns it into a fraction with the
 * shared leg helper, then eases the position through the curve while the scale follows the raw
 * fraction.
 */
#include "game/anim/chip_animation_state.h"

#include <algorithm>
#include <cmath>

#include "game/anim/flight.h"

namespace Game {

float ChipAnimationState::Fraction(float time, float delay, float duration) {
  return LegFraction(time, delay, duration);
}

float ChipAnimationState::DurationOf(float distance, float speed) {
  const float seconds = distance / speed;
  // Speed 0 gives infinity, or NaN when the distance is 0 too.
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

void ChipAnimationState::Update(float deltaTime) {
  // The extra millisecond lets `time` pass the completion mark despite rounding.
  time = std::clamp(time + deltaTime, 0.0f, duration + delay + 0.001f);
  const float fraction = Fraction(time, delay, duration);
  position = startPosition + (endPosition - startPosition) * curve.Evaluate(fraction);
  scale = startScale + (endScale - startScale) * fraction;
}

}  // namespace Game
