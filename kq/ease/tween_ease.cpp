/*
 * Connects three forms of an easing curve: its name, its C++ function and the function object that
 * scripts hold. The table of names and the script functions are both built from the same curve
 * list and share one index, which is how a lookup crosses from one to the other. FromValue uses
 * that link to turn a script's function back into the plain C++ curve.
 */
#include "kq/ease/tween_ease.h"

#include <iterator>

#include "platform/base/system/global.h"

namespace kq {
namespace {

struct NamedCurve {
  std::string_view name;
  base::ease::Curve curve;
};

constexpr NamedCurve kCurves[] = {
#define KQ_CURVE(name) {#name, &base::ease::name},
    BASE_EASES(KQ_CURVE)
#undef KQ_CURVE
};

constexpr size_t kCurveCount = std::size(kCurves);

// Made per process, since a script may release a function handle that it was given.
struct ScriptCurves {
  // Keeps functions[i] the wrapper of kCurves[i]; ScriptFunction and FromValue both rely on this
  // order.
  ScriptCurves() {
    for (size_t i = 0; i < kCurveCount; ++i) {
      functions[i] =
          base::Function([curve = kCurves[i].curve](double t, double b, double c, double d) {
            return curve(t, b, c, d);
          });
    }
  }
  base::Function functions[kCurveCount];
};

const NamedCurve* FindNamed(std::string_view name) {
  for (const NamedCurve& named : kCurves) {
    if (named.name == name) return &named;
  }
  return nullptr;
}

}  // namespace

base::ease::Curve TweenEase::Find(std::string_view name) {
  const NamedCurve* named = FindNamed(name);
  return named ? named->curve : nullptr;
}

const base::Function& TweenEase::ScriptFunction(std::string_view name) {
  const NamedCurve* named = FindNamed(name);
  if (!named) throw base::ArgumentError("there is no ease named '" + std::string(name) + "'");
  // The pointer difference is the entry's index in kCurves, so the third entry gives functions[2].
  return base::Global<ScriptCurves>().functions[named - kCurves];
}

EaseHandler TweenEase::FromValue(const base::Value& ease) {
  if (ease.IsNull()) return nullptr;
  if (ease.IsString()) {
    if (const base::ease::Curve curve = Find(ease.AsString())) return curve;
    throw base::ArgumentError("there is no ease named '" + ease.AsString() + "'");
  }
  const auto function = ease.As<base::Function>();
  // A function equal to one of the shared wrappers is replaced by its C++ curve.
  const auto& known = base::Global<ScriptCurves>().functions;
  for (size_t i = 0; i < kCurveCount; ++i) {
    if (known[i] == function) return kCurves[i].curve;
  }
  // A script's own function is captured by value, so the handler keeps its own handle to it. Its
  // result must convert to double at each call.
  return [function](double t, double b, double c, double d) {
    return function(t, b, c, d).As<double>();
  };
}

}  // namespace kq
