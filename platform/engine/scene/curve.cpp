/*
 * Finds the pair of keys around a time and blends their values and slopes.
 */
#include "platform/engine/scene/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next =
      std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // Cubic Hermite.
  const Keyframe &from = *(next - 1), &to = *next;
  // Here from.time <= time < to.time, so span is above 0 even where keys share a time.
  const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
         t * t * ((1 + 2 * u) * to.value - u * span * to.inSlope);
}

}  // namespace engine
