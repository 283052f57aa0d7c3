// Small arithmetic whose result is defined for every input, NaN included.
#pragma once

#include <cmath>
#include <limits>

namespace base {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

// Unlike std::clamp it accepts low > high (low wins for a value below it).
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float fraction) {
  return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(T from, T to, float fraction) {
  return LerpUnclamped(from, to, Clamp01(fraction));
}

// Towards zero. A value out of range gives the nearest limit, NaN gives 0.
template <class Integer = int>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Halves go to the even neighbour.
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return Truncate(RoundHalfToEven(value)); }

}  // namespace base
