#include "presentation/tween/normalized_tweener.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

using base::Vector3;

void NormalizedTweener::OnWake() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&Owner().GetTransform());
}

void NormalizedTweener::OnDestroy() {
  // The running tween is left to the engine, which drops it with its target.
  const base::Function function = std::exchange(_onComplete, nullptr);
  LuaFunctionHelper::Dispose(function);
}

std::shared_ptr<Tweener> NormalizedTweener::To(Vector3 end, float duration, float delay) {
  _startValue = GetValue();
  _endValue = end;
  return Start(duration, delay);
}

std::shared_ptr<Tweener> NormalizedTweener::By(Vector3 start, float duration, float delay) {
  _startValue = start;
  _endValue = GetValue();
  return Start(duration, delay);
}

std::shared_ptr<Tweener> NormalizedTweener::Start(float duration, float delay) {
  if (_tween) _tween->Kill(false);
  const base::Ref<NormalizedTweener> self = this;
  auto tween = engine::Tweens::To<float>(
      [] { return 0.f; }, [self](float t) { self->SetNormalizedTime(t); }, 1, duration);
  tween->SetEase(engine::Ease::Linear).SetTarget(base::Ref<base::Object>(this));
  if (delay > 0) tween->SetDelay(delay);
  tween->OnComplete([self] {
    if (self) self->Completed();
  });
  _tween = tween;
  return std::make_shared<Tweener>(std::move(tween));
}

void NormalizedTweener::Completed() {
  _tween = nullptr;
  if (_onEndCS) _onEndCS();
  // Taken out before the call, so that a function the callback sets for the next tween stays.
  const base::Function function = std::exchange(_onComplete, nullptr);
  LuaFunctionHelper::Call(function);
  LuaFunctionHelper::Dispose(function);
}

void NormalizedTweener::Kill(bool complete) {
  if (const auto tween = std::exchange(_tween, nullptr)) tween->Kill(complete);
}

void NormalizedTweener::SetType(int type) {
  Kill(false);
  _tweenType = static_cast<TweenType>(type);
}

void NormalizedTweener::SetNormalizedTime(float t) {
  _currentValue = {_startValue.x + (_endValue.x - _startValue.x) * _curveX.Evaluate(t),
                   _startValue.y + (_endValue.y - _startValue.y) * _curveY.Evaluate(t),
                   _startValue.z + (_endValue.z - _startValue.z) * _curveZ.Evaluate(t)};
  SetValue(_currentValue);
}

Vector3 NormalizedTweener::GetValue() const {
  const engine::Transform& transform = Owner().GetTransform();
  switch (_tweenType) {
    case TweenType::Rotation:
      return transform.LocalEulerAngles();
    case TweenType::Postion:
      return transform.Position();
    case TweenType::LocalPostion:
      return transform.LocalPosition();
    default:
      return _rectTransform ? base::WithZ(_rectTransform->AnchoredPosition()) : Vector3{};
  }
}

void NormalizedTweener::SetValue(Vector3 value) {
  engine::Transform& transform = Owner().GetTransform();
  switch (_tweenType) {
    case TweenType::Rotation:
      return transform.SetLocalEulerAngles(value);
    case TweenType::Postion:
      return transform.SetPosition(value);
    case TweenType::LocalPostion:
      return transform.SetLocalPosition(value);
    default:
      if (_rectTransform) _rectTransform->SetAnchoredPosition(value.XY());
  }
}

}  // namespace Framework
