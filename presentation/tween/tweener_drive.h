// What the components that tween a transform share: the linear engine tween that drives their
// normalized time from 0 to 1, the one call of the scripts' completion function, and the
// transform's properties that they drive.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tween/tweens.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Framework {

// Starts a linear tween that calls `(owner.*step)(t)` with t from 0 to 1 over `duration` seconds,
// after `delay` when that is positive, and `(owner.*done)()` once it completes. The owner is its
// target, so the engine drops the tween with it.
template <class T>
std::shared_ptr<engine::Tweener> DriveNormalizedTime(T& owner, float duration, float delay,
                                                     void (T::*step)(float), void (T::*done)()) {
  const base::Ref<T> self = &owner;
  auto tween = engine::Tweens::To<float>(
      [] { return 0.f; }, [self, step](float t) { ((*self).*step)(t); }, 1, duration);
  tween->SetEase(engine::Ease::Linear).SetTarget(base::Ref<base::Object>(&owner));
  if (delay > 0) tween->SetDelay(delay);
  tween->OnComplete([self, done] {
    if (self) ((*self).*done)();
  });
  return tween;
}

// Calls the completion function in `slot` once and releases it. It is taken out before the call,
// so that a function the call sets for the next tween stays.
void CallCompletion(base::Function& slot);

// A transform's property that a tweening component drives.
enum class DrivenProperty { AnchoredPosition, LocalPosition, Position, LocalEulerAngles };

// The anchored position reads as zero, and is left alone, on an object without a layout rectangle
// (`rect` null); its z is 0.
base::Vector3 GetDriven(const engine::Transform& transform, const engine::RectTransform* rect,
                        DrivenProperty property);
void SetDriven(engine::Transform& transform, engine::RectTransform* rect, DrivenProperty property,
               base::Vector3 value);

}  // namespace Framework
