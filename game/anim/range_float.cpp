#include "game/anim/range_float.h"

#include <cstdint>

#include "platform/base/data/random.h"

namespace Game {

float RangeFloat::Random() const {
  // 24 bits fill a float's mantissa, and dividing by 2^24 - 1 lets the draw reach both ends.
  constexpr uint64_t kTop = (uint64_t(1) << 24) - 1;
  const float unit = float(base::Random::Shared().NextBits() >> 40) / float(kTop);
  return min + (max - min) * unit;
}

}  // namespace Game
