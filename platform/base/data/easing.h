// The standard easing curves, shared by every tweening layer so that one name gives one motion.
// Each maps (time, begin, change, duration) to a value: `begin` at time 0 and `begin + change` at
// `duration` (Back and Elastic overshoot in between). Everything is in double precision; a
// duration of 0 divides by zero, so callers that allow one decide the value themselves.
#pragma once

#include <cmath>

// Every curve, for tables of names: X(Linear) X(QuadraticIn) ...
// clang-format off
#define BASE_EASES(X)                                                                              \
  X(Linear)                                                                                        \
  X(QuadraticIn) X(QuadraticOut) X(QuadraticInOut)                                                 \
  X(CubicIn) X(CubicOut) X(CubicInOut)                                                             \
  X(QuarticIn) X(QuarticOut) X(QuarticInOut)                                                       \
  X(QuinticIn) X(QuinticOut) X(QuinticInOut)                                                       \
  X(SineIn) X(SineOut) X(SineInOut)                                                                \
  X(ExponentialIn) X(ExponentialOut) X(ExponentialInOut)                                           \
  X(CircularIn) X(CircularOut) X(CircularInOut)                                                    \
  X(BackIn) X(BackOut) X(BackInOut)                                                                \
  X(ElasticIn) X(ElasticOut) X(ElasticInOut)                                                       \
  X(BounceIn) X(BounceOut) X(BounceInOut)
// clang-format on

namespace base::ease {

using Curve = double (*)(double time, double begin, double change, double duration);

// 1.70158 as a float, widened back: the overshoot of the Back curves.
inline constexpr double kBack = 1.7015800476074219;
// 1.70158 × 1.525, each a float first, multiplied in double precision.
inline constexpr double kBackInOut = 2.5949095320324886;
// 0.3 × 1.5 in double precision: the period of the Elastic in-out curve per unit of duration.
inline constexpr double kElasticInOutPeriod = 0.44999999999999996;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoPi = 6.283185307179586;

inline double Linear(double t, double b, double c, double d) { return c * t / d + b; }

inline double QuadraticIn(double t, double b, double c, double d) {
  t /= d;
  return c * t * t + b;
}
inline double QuadraticOut(double t, double b, double c, double d) {
  t /= d;
  return -c * t * (t - 2) + b;
}
inline double QuadraticInOut(double t, double b, double c, double d) {
  const double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u + b;
  return -c / 2 * ((u - 1) * (u - 3) - 1) + b;
}

inline double CubicIn(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t + b;
}
inline double CubicOut(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}
inline double CubicInOut(double t, double b, double c, double d) {
  double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u + b;
  u -= 2;
  return c / 2 * (u * u * u + 2) + b;
}

inline double QuarticIn(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t * t + b;
}
inline double QuarticOut(double t, double b, double c, double d) {
  t = t / d - 1;
  return -c * (t * t * t * t - 1) + b;
}
inline double QuarticInOut(double t, double b, double c, double d) {
  double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u * u + b;
  u -= 2;
  return -c / 2 * (u * u * u * u - 2) + b;
}

inline double QuinticIn(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * t * t * t + b;
}
inline double QuinticOut(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * (t * t * t * t * t + 1) + b;
}
inline double QuinticInOut(double t, double b, double c, double d) {
  double u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u * u * u + b;
  u -= 2;
  return c / 2 * (u * u * u * u * u + 2) + b;
}

inline double SineIn(double t, double b, double c, double d) {
  return -c * std::cos(t / d * kHalfPi) + c + b;
}
inline double SineOut(double t, double b, double c, double d) {
  return c * std::sin(t / d * kHalfPi) + b;
}
inline double SineInOut(double t, double b, double c, double d) {
  return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

inline double ExponentialIn(double t, double b, double c, double d) {
  return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
inline double ExponentialOut(double t, double b, double c, double d) {
  return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
}
inline double ExponentialInOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  const double u = t / (d / 2);
  if (u < 1) return c / 2 * std::pow(2, 10 * (u - 1)) + b;
  return c / 2 * (2 - std::pow(2, -10 * (u - 1))) + b;
}

inline double CircularIn(double t, double b, double c, double d) {
  t /= d;
  return -c * (std::sqrt(1 - t * t) - 1) + b;
}
inline double CircularOut(double t, double b, double c, double d) {
  t = t / d - 1;
  return c * std::sqrt(1 - t * t) + b;
}
inline double CircularInOut(double t, double b, double c, double d) {
  double u = t / (d / 2);
  if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
  u -= 2;
  return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
}

inline double BackIn(double t, double b, double c, double d) {
  const double s = kBack, v = t / d;
  return c * v * v * ((s + 1) * v - s) + b;
}
inline double BackOut(double t, double b, double c, double d) {
  const double s = kBack, v = t / d - 1;
  return c * (v * v * ((s + 1) * v + s) + 1) + b;
}
inline double BackInOut(double t, double b, double c, double d) {
  const double s = kBackInOut, u = t / (d / 2);
  if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + b;
  const double w = u - 2;
  return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
}

inline double ElasticIn(double t, double b, double c, double d) {
  if (t == 0) return b;
  if (t / d == 1) return b + c;
  const double p = d * 0.3, q = p / 4, v = t / d - 1;
  return -(c * std::pow(2, 10 * v) * std::sin((v * d - q) * kTwoPi / p)) + b;
}
inline double ElasticOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  if (t / d == 1) return b + c;
  const double p = d * 0.3, q = p / 4, v = t / d;
  return c * std::pow(2, -10 * v) * std::sin((v * d - q) * kTwoPi / p) + c + b;
}
inline double ElasticInOut(double t, double b, double c, double d) {
  if (t == 0) return b;
  const double u = t / (d / 2);
  if (u == 2) return b + c;
  const double p = d * kElasticInOutPeriod, q = p / 4, w = u - 1;
  const double wave = std::sin((w * d - q) * kTwoPi / p);
  if (u < 1) return -(c / 2) * std::pow(2, 10 * w) * wave + b;
  return c / 2 * std::pow(2, -10 * w) * wave + c + b;
}

inline double BounceOut(double t, double b, double c, double d) {
  constexpr double k = 7.5625;
  double v = t / d, r;
  if (v < 0.36363636363636365) {
    r = k * v * v;
  } else if (v < 0.7272727272727273) {
    v -= 0.5454545454545454;
    r = k * v * v + 0.75;
  } else if (v < 0.9090909090909091) {
    v -= 0.8181818181818182;
    r = k * v * v + 0.9375;
  } else {
    v -= 0.9545454545454546;
    r = k * v * v + 0.984375;
  }
  return c * r + b;
}
inline double BounceIn(double t, double b, double c, double d) {
  return c - BounceOut(d - t, 0, c, d) + b;
}
inline double BounceInOut(double t, double b, double c, double d) {
  if (t < d / 2) return (c - BounceOut(d - 2 * t, 0, c, d)) * 0.5 + b;
  return BounceOut(2 * t - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

}  // namespace base::ease
