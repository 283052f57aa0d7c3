/*
 * SetAnimation restarts the clock, and OnUpdate advances it to the animation's length, where it
 * wraps or completes once.
 */
#include "platform/engine/effects/skeleton_graphic.h"

#include <cmath>

#include "platform/engine/scene/frame.h"

namespace engine {

void SkeletonGraphic::OnWake() {
  if (!startingAnimation.empty()) SetAnimation(startingAnimation, startingLoop);
}

void SkeletonGraphic::SetAnimation(const std::string& name, bool loop) {
  _animation = name;
  _loop = loop;
  _time = 0;
  // No name means nothing to play, so onComplete stays silent.
  _complete = name.empty();
}

void SkeletonGraphic::OnUpdate() {
  if (_animation.empty() || _complete) return;
  const auto found = animationLengths.find(_animation);
  const float length = found == animationLengths.end() ? 0 : found->second;
  _time += engine::Time::Delta() * timeScale;
  if (_time < length) return;
  if (_loop && length > 0) {
    _time = std::fmod(_time, length);
    return;
  }
  _time = length;
  _complete = true;
  // Comes last, so a listener's SetAnimation is not overwritten.
  onComplete.Invoke(_animation);
}

}  // namespace engine
