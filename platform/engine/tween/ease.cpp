#include "platform/engine/tween/ease.h"

#include <cmath>

#include "platform/base/data/easing.h"

namespace engine {
namespace {

// Penner's Back curves with an overshoot of the tween's own.
double BackIn(double t, double s) { return t * t * ((s + 1) * t - s); }
double BackOut(double t, double s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
double BackInOut(double t, double s) {
  s *= 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// Penner's Elastic curves with an amplitude and a period (a share of the duration) of their own.
double ElasticWave(double t, double amplitude, double period) {
  const double a = std::max(amplitude, 1.0);
  const double s = period / base::ease::kTwoPi * std::asin(1 / a);
  return a * std::sin((t - s) * base::ease::kTwoPi / period);
}
double ElasticIn(double t, double a, double p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return -std::pow(2, 10 * (t - 1)) * ElasticWave(t - 1, a, p);
}
double ElasticOut(double t, double a, double p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::pow(2, -10 * t) * ElasticWave(t, a, p) + 1;
}
double ElasticInOut(double t, double a, double p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double u = t * 2 - 1;
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * ElasticWave(u / 2, a, p);
  return 0.5 * std::pow(2, -10 * u) * ElasticWave(u / 2, a, p) + 1;
}

// Flashes: the value runs between start and end `count` times, each run along `progress`, so
// that the in, out and in-out kinds speed the flashes up, slow them down, or both.
double Flash(double progress, double count) {
  const double runs = progress * count;
  double whole = std::floor(runs);
  double part = runs - whole;
  if (progress >= 1) {
    whole = count - 1;
    part = 1;
  }
  return static_cast<int64_t>(whole) % 2 == 0 ? part : 1 - part;
}

using base::ease::Curve;

// The shared curves, by kind; null where the kind needs its own code.
constexpr Curve kShared[] = {
    nullptr,
    base::ease::Linear,
    base::ease::SineIn,
    base::ease::SineOut,
    base::ease::SineInOut,
    base::ease::QuadraticIn,
    base::ease::QuadraticOut,
    base::ease::QuadraticInOut,
    base::ease::CubicIn,
    base::ease::CubicOut,
    base::ease::CubicInOut,
    base::ease::QuarticIn,
    base::ease::QuarticOut,
    base::ease::QuarticInOut,
    base::ease::QuinticIn,
    base::ease::QuinticOut,
    base::ease::QuinticInOut,
    base::ease::ExponentialIn,
    base::ease::ExponentialOut,
    base::ease::ExponentialInOut,
    base::ease::CircularIn,
    base::ease::CircularOut,
    base::ease::CircularInOut,
    base::ease::ElasticIn,
    base::ease::ElasticOut,
    base::ease::ElasticInOut,
    base::ease::BackIn,
    base::ease::BackOut,
    base::ease::BackInOut,
    base::ease::BounceIn,
    base::ease::BounceOut,
    base::ease::BounceInOut,
};

}  // namespace

bool IsEase(int value) { return value >= 0 && value <= static_cast<int>(Ease::InternalCustom); }

float Evaluate(Ease ease, float time, float duration, const EaseShape& shape,
               const std::function<float(float)>* custom) {
  if (!(duration > 0) || ease == Ease::InternalZero) return 1;
  const double t = time / static_cast<double>(duration);
  if (ease == Ease::InternalCustom) {
    if (custom && *custom) return (*custom)(static_cast<float>(t));
    ease = Ease::OutQuad;
  }
  if (ease == Ease::Unset) ease = Ease::OutQuad;
  const int kind = static_cast<int>(ease);
  if (shape.customOvershoot || shape.period > 0) {
    const double s = shape.overshoot;
    const double p = shape.period > 0 ? shape.period : 0;
    switch (ease) {
      case Ease::InBack:
        return static_cast<float>(BackIn(t, s));
      case Ease::OutBack:
        return static_cast<float>(BackOut(t, s));
      case Ease::InOutBack:
        return static_cast<float>(BackInOut(t, s));
      case Ease::InElastic:
        return static_cast<float>(ElasticIn(t, s, p > 0 ? p : 0.3));
      case Ease::OutElastic:
        return static_cast<float>(ElasticOut(t, s, p > 0 ? p : 0.3));
      case Ease::InOutElastic:
        return static_cast<float>(ElasticInOut(t, s, p > 0 ? p : 0.45));
      default:
        break;
    }
  }
  if (kind < static_cast<int>(std::size(kShared))) {
    return static_cast<float>(kShared[kind](t, 0, 1, 1));
  }
  const double count =
      shape.customOvershoot ? std::max(1.0, std::round(double{shape.overshoot})) : 3;
  switch (ease) {
    case Ease::Flash:
      return static_cast<float>(Flash(t, count));
    case Ease::InFlash:
      return static_cast<float>(Flash(t * t, count));
    case Ease::OutFlash:
      return static_cast<float>(Flash(1 - (1 - t) * (1 - t), count));
    default:
      return static_cast<float>(Flash(base::ease::QuadraticInOut(t, 0, 1, 1), count));
  }
}

}  // namespace engine
