/*
 * Blends a transform property between two values with a separate curve for each axis. To and By
 * differ just in which end they read from the object; both go on to Start, which replaces the
 * running tween and has the new one call SetNormalizedTime and, at the end, Completed. The start
 * and end values and the curves are read at every step, so a change to them shows in a running
 * tween.
 */
#include "presentation/tween/normalized_tweener.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/tween/tweener_drive.h"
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
  // Read before Start kills the old tween, which is not completed: interrupted at 50 on its way
  // from 0 to 100, the object goes on from 50.
  _startValue = GetValue();
  _endValue = end;
  return Start(duration, delay);
}

std::shared_ptr<Tweener> NormalizedTweener::By(Vector3 start, float duration, float delay) {
  _startValue = start;
  // During a running tween this is the value reached so far, not that tween's target.
  _endValue = GetValue();
  return Start(duration, delay);
}

std::shared_ptr<Tweener> NormalizedTweener::Start(float duration, float delay) {
  if (_tween) _tween->Kill(false);
  auto tween = DriveNormalizedTime(*this, duration, delay, &NormalizedTweener::SetNormalizedTime,
                                   &NormalizedTweener::Completed);
  _tween = tween;
  return std::make_shared<Tweener>(std::move(tween));
}

void NormalizedTweener::Completed() {
  // Cleared first, so a tween started by either callback stays in _tween.
  _tween = nullptr;
  if (_onEndCS) _onEndCS();
  // _onComplete is read after the action above, so a function the action sets through OnComplete
  // is the one called.
  CallCompletion(_onComplete);
}

void NormalizedTweener::Kill(bool complete) {
  if (const auto tween = std::exchange(_tween, nullptr)) tween->Kill(complete);
}

void NormalizedTweener::SetType(int type) {
  // SetNormalizedTime writes through _tweenType, so a tween left running would put its old values,
  // say angles, into the new property.
  Kill(false);
  _tweenType = static_cast<TweenType>(type);
}

void NormalizedTweener::SetNormalizedTime(float t) {
  // With start 10 and end 30, a curve value of 1.2 gives 34. A curve that does not reach 1 at t =
  // 1 leaves its axis short of or past the end value.
  _currentValue = {_startValue.x + (_endValue.x - _startValue.x) * _curveX.Evaluate(t),
                   _startValue.y + (_endValue.y - _startValue.y) * _curveY.Evaluate(t),
                   _startValue.z + (_endValue.z - _startValue.z) * _curveZ.Evaluate(t)};
  SetValue(_currentValue);
}

namespace {

DrivenProperty Driven(NormalizedTweener::TweenType type) {
  switch (type) {
    case NormalizedTweener::TweenType::Rotation:
      return DrivenProperty::LocalEulerAngles;
    case NormalizedTweener::TweenType::Postion:
      return DrivenProperty::Position;
    case NormalizedTweener::TweenType::LocalPostion:
      return DrivenProperty::LocalPosition;
    default:
      return DrivenProperty::AnchoredPosition;
  }
}

}  // namespace

Vector3 NormalizedTweener::GetValue() const {
  return GetDriven(Owner().GetTransform(), _rectTransform.Get(), Driven(_tweenType));
}

void NormalizedTweener::SetValue(Vector3 value) {
  SetDriven(Owner().GetTransform(), _rectTransform.Get(), Driven(_tweenType), value);
}

}  // namespace Framework
