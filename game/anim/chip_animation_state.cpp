#include "game/anim/chip_animation_state.h"

#include <algorithm>
#include <cmath>

namespace Game {

float ChipAnimationState::Fraction(float time, float delay, float duration) {
  const float moving = std::max(0.0f, time - delay);
  if (duration > 0 && std::isfinite(duration)) return moving / duration;
  return time >= delay ? 1.0f : 0.0f;
}

float ChipAnimationState::DurationOf(float distance, float speed) {
  const float seconds = distance / speed;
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
