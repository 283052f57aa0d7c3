// A range of floats that scenes set and animations draw from, such as a speed or a scale.
#pragma once

namespace Game {

struct RangeFloat {
  float min = 0;
  float max = 0;

  // Uniform between the two, both included, whichever is larger; from the main thread's
  // generator, so a seeded run repeats.
  float Random() const;
};

}  // namespace Game
