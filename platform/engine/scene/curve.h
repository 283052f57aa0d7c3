// A value over time, smooth between its keyframes and flat outside them.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

namespace engine {

struct Keyframe {
  float time = 0, value = 0;
  float inSlope = 0, outSlope = 0;  // value per unit of time
};

struct Curve {
  std::vector<Keyframe> keys;  // by rising time

  float Evaluate(float time) const;  // 0 without keys
};

}  // namespace engine
