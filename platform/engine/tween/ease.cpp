/*
 * Turns a time within a tween into an eased fraction of the way from start to end. `Evaluate`
 * divides time by duration, settles the special kinds, then tries the helpers here that take a
 * custom overshoot, amplitude or period. Kinds without such a shape go on to the shared curves,
 * and what is left after those is a flash. The order matters, because each stage relies on the
 * earlier ones having returned or replaced the kinds it does not handle. Nothing is kept between
 * calls.
 */
#include "platform/engine/tween/ease.h"

#include <cmath>

#include "platform/base/data/easing.h"

namespace engine {
namespace {

// Penner's Back curves with an overshoot of the tween's own.
double BackIn(double t, double s) { return t * t * ((s + 1) * t - s); }
// With t shifted to run from -1 to 0, the cubic gives -1 at the start and 0 at the end, so the
// added 1 makes the curve run from 0 to 1.
double BackOut(double t, double s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
// Each half is drawn at half height, which would halve the overshoot too. The larger s makes up
// for it: 1.70158 overshoots by about 10% in `BackIn`, and 1.70158 * 1.525 = 2.595 gives about
// 20%, halved to 10% again.
double BackInOut(double t, double s) {
  s *= 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// Penner's Elastic curves with an amplitude and a period (a share of the duration) of their own.
double ElasticWave(double t, double amplitude, double period) {
  // `asin` takes at most 1, so an amplitude below 1 would give NaN.
  const double a = std::max(amplitude, 1.0);
  // The phase shift that makes the wave exactly -1 at t = 0 whatever the amplitude; the curves
  // below need that to meet their end values. With amplitude 1 and period 0.3 it is a quarter
  // period, 0.075. The period must be above 0.
  const double s = period / base::ease::kTwoPi * std::asin(1 / a);
  return a * std::sin((t - s) * base::ease::kTwoPi / period);
}
double ElasticIn(double t, double a, double p) {
  // The decay is still 2^-10 at the far end, not 0, so the ends are returned outright to be exact.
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
  // u runs from -1 to 1. Halving it for the wave keeps the period a share of the whole duration,
  // and at u = 0 both halves give 0.5, so they join without a jump.
  const double u = t * 2 - 1;
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * ElasticWave(u / 2, a, p);
  return 0.5 * std::pow(2, -10 * u) * ElasticWave(u / 2, a, p) + 1;
}

// Flashes: the value runs between start and end `count` times, each run along `progress`, so
// that the in, out and in-out kinds speed the flashes up, slow them down, or both.
double Flash(double progress, double count) {
  // With 3 runs, progress 0.4 gives 1.2: run 1, which is odd and so goes back, 0.2 of the way
  // through, hence 0.8.
  const double runs = progress * count;
  double whole = std::floor(runs);
  double part = runs - whole;
  // At or past the end the value holds where the last run stops: 1 for 3 runs, 0 for 2.
  if (progress >= 1) {
    whole = count - 1;
    part = 1;
  }
  return static_cast<int64_t>(whole) % 2 == 0 ? part : 1 - part;
}

}  // namespace

// Holds only while `InternalCustom` stays the last of the kinds.
bool IsEase(int value) { return value >= 0 && value <= static_cast<int>(Ease::InternalCustom); }

float Evaluate(Ease ease, float time, float duration, const EaseShape& shape,
               const std::function<float(float)>* custom) {
  // Written as a negation so that a NaN duration also ends here, before the division.
  if (!(duration > 0) || ease == Ease::InternalZero) return 1;
  const double t = time / static_cast<double>(duration);
  if (ease == Ease::InternalCustom) {
    // Both a null pointer and an empty function count as no curve. The curve's result is returned
    // as it is, not clamped.
    if (custom && *custom) return (*custom)(static_cast<float>(t));
    ease = Ease::OutQuad;
  }
  if (ease == Ease::Unset) ease = Ease::OutQuad;
  // Reached for a Back or Elastic kind with its own shape; other kinds fall through and ignore the
  // period.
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
        // An amplitude may come without a period. `ElasticWave` divides by it, so 0 has to be
        // replaced here.
        return static_cast<float>(ElasticIn(t, s, p > 0 ? p : 0.3));
      case Ease::OutElastic:
        return static_cast<float>(ElasticOut(t, s, p > 0 ? p : 0.3));
      case Ease::InOutElastic:
        return static_cast<float>(ElasticInOut(t, s, p > 0 ? p : 0.45));
      default:
        break;
    }
  }
  // The curves shared with kq, called directly so that each is inlined for a unit duration.
  namespace e = base::ease;
  switch (ease) {
    case Ease::Linear:
      return static_cast<float>(t);
    case Ease::InSine:
      return static_cast<float>(e::SineIn(t, 0, 1, 1));
    case Ease::OutSine:
      return static_cast<float>(e::SineOut(t, 0, 1, 1));
    case Ease::InOutSine:
      return static_cast<float>(e::SineInOut(t, 0, 1, 1));
    case Ease::InQuad:
      return static_cast<float>(e::QuadraticIn(t, 0, 1, 1));
    case Ease::OutQuad:
      return static_cast<float>(e::QuadraticOut(t, 0, 1, 1));
    case Ease::InOutQuad:
      return static_cast<float>(e::QuadraticInOut(t, 0, 1, 1));
    case Ease::InCubic:
      return static_cast<float>(e::CubicIn(t, 0, 1, 1));
    case Ease::OutCubic:
      return static_cast<float>(e::CubicOut(t, 0, 1, 1));
    case Ease::InOutCubic:
      return static_cast<float>(e::CubicInOut(t, 0, 1, 1));
    case Ease::InQuart:
      return static_cast<float>(e::QuarticIn(t, 0, 1, 1));
    case Ease::OutQuart:
      return static_cast<float>(e::QuarticOut(t, 0, 1, 1));
    case Ease::InOutQuart:
      return static_cast<float>(e::QuarticInOut(t, 0, 1, 1));
    case Ease::InQuint:
      return static_cast<float>(e::QuinticIn(t, 0, 1, 1));
    case Ease::OutQuint:
      return static_cast<float>(e::QuinticOut(t, 0, 1, 1));
    case Ease::InOutQuint:
      return static_cast<float>(e::QuinticInOut(t, 0, 1, 1));
    case Ease::InExpo:
      return static_cast<float>(e::ExponentialIn(t, 0, 1, 1));
    case Ease::OutExpo:
      return static_cast<float>(e::ExponentialOut(t, 0, 1, 1));
    case Ease::InOutExpo:
      return static_cast<float>(e::ExponentialInOut(t, 0, 1, 1));
    case Ease::InCirc:
      return static_cast<float>(e::CircularIn(t, 0, 1, 1));
    case Ease::OutCirc:
      return static_cast<float>(e::CircularOut(t, 0, 1, 1));
    case Ease::InOutCirc:
      return static_cast<float>(e::CircularInOut(t, 0, 1, 1));
    case Ease::InElastic:
      return static_cast<float>(e::ElasticIn(t, 0, 1, 1));
    case Ease::OutElastic:
      return static_cast<float>(e::ElasticOut(t, 0, 1, 1));
    case Ease::InOutElastic:
      return static_cast<float>(e::ElasticInOut(t, 0, 1, 1));
    case Ease::InBack:
      return static_cast<float>(e::BackIn(t, 0, 1, 1));
    case Ease::OutBack:
      return static_cast<float>(e::BackOut(t, 0, 1, 1));
    case Ease::InOutBack:
      return static_cast<float>(e::BackInOut(t, 0, 1, 1));
    case Ease::InBounce:
      return static_cast<float>(e::BounceIn(t, 0, 1, 1));
    case Ease::OutBounce:
      return static_cast<float>(e::BounceOut(t, 0, 1, 1));
    case Ease::InOutBounce:
      return static_cast<float>(e::BounceInOut(t, 0, 1, 1));
    // Only the flash kinds get past this switch.
    default:
      break;
  }
  // `Flash` needs a whole number of runs, at least one, to stop at the start or end value: 2.4
  // becomes 2 and 0.3 becomes 1.
  const double count =
      shape.customOvershoot ? std::max(1.0, std::round(double{shape.overshoot})) : 3;
  switch (ease) {
    case Ease::Flash:
      return static_cast<float>(Flash(t, count));
    case Ease::InFlash:
      // Squaring holds progress back early on: halfway through, 3 flashes are only at run 0.75, so
      // the rest come faster. `OutFlash` mirrors this and is already at run 2.25 by then.
      return static_cast<float>(Flash(t * t, count));
    case Ease::OutFlash:
      return static_cast<float>(Flash(1 - (1 - t) * (1 - t), count));
    // `InOutFlash` is the one named kind that can still arrive here.
    default:
      return static_cast<float>(Flash(base::ease::QuadraticInOut(t, 0, 1, 1), count));
  }
}

}  // namespace engine
