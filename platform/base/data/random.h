// Random numbers: a seedable generator for the game, and the system's source for identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/data/bytes.h"

namespace base {

class Random {
 public:
  Random();  // seeded from the system
  explicit Random(uint64_t seed) : _state(seed) {}

  // The main thread's generator.
  static Random& Shared();

  void Seed(uint64_t seed) { _state = seed; }
  uint64_t NextBits();
  double NextDouble();                 // from 0 up to, not including, 1
  int Range(int low, int end);         // `end` excluded; `low` when the range is empty
  float Range(float low, float high);  // in either order

 private:
  uint64_t _state;
};

Bytes SecureRandomBytes(size_t count);

// A random (version 4) GUID.
class Guid {
 public:
  static Guid New();

  std::string ToHex() const;     // 32 lower-case digits
  std::string ToString() const;  // the same in groups of 8-4-4-4-12
  Bytes ToBytes() const;         // the first three groups little-endian

 private:
  Bytes _bytes;
};

}  // namespace base
