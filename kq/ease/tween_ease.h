// The named easing curves that tweens and scripts use: each maps the time of a timed step to a
// value between its begin and its end. The curves themselves are the platform's shared ones, so
// that kq and the engine's own tweens move alike.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/data/easing.h"
#include "platform/base/types/value.h"

namespace kq {

// (time, begin, change, duration) -> value, all in double precision.
using EaseHandler =
    std::function<double(double time, double begin, double change, double duration)>;

class TweenEase : public base::Object {
 public:
  static constexpr double BACK = base::ease::kBack;

#define KQ_EASE(name)                                                             \
  static double name(double time, double begin, double change, double duration) { \
    return base::ease::name(time, begin, change, duration);                       \
  }
  BASE_EASES(KQ_EASE)
#undef KQ_EASE

  // The curve of that name, or null.
  static base::ease::Curve Find(std::string_view name);
  // The curve as scripts read it from this class: one function for the process, so that handing
  // it back to a tween is recognised and runs without a trip through the script.
  static const base::Function& ScriptFunction(std::string_view name);
  // What a script gives as an ease: nil (null, for the caller's default), a curve's name, one of
  // the curves of this class, or a function of its own. An unknown name throws.
  static EaseHandler FromValue(const base::Value& ease);
};

}  // namespace kq
