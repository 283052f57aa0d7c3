#include "kq/ease/tween_ease.h"
#include "platform/base/types/registry.h"

namespace kq {

// Each curve reads as the same function every time, so that a tween given it back knows it.
void DescribeEase(base::Registry& types) {
  auto ease = types.Class<TweenEase>("kq.TweenEase");
  ease.Constructor<>().Constant("BACK", TweenEase::BACK);
#define KQ_EASE(name)                                                         \
  ease.StaticProperty(#name, [] { return TweenEase::ScriptFunction(#name); }) \
      .Callback("time: number, begin: number, change: number, duration: number", "number");
  BASE_EASES(KQ_EASE)
#undef KQ_EASE
}

}  // namespace kq
