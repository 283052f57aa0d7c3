/*
 * Runs an object's position along a Bezier curve. To checks the points, drops the tween in
 * progress and starts one that feeds SetNormalizedTime, which evaluates the curve and writes the
 * result to the property chosen by _tweenType. Completed ends the cycle and calls the script's
 * function. The points are read again at every step, so replacing them bends a tween that is
 * already running.
 */
#include "presentation/tween/bezier_tweener.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/tween/bezier.h"
#include "presentation/tween/tweener_drive.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

using base::Vector3;

namespace {

bool Usable(const std::vector<Vector3>& points) { return points.size() >= 3 && points.size() <= 6; }

}  // namespace

void BezierTweener::OnWake() {
  // The cast gives null on an object with a plain transform.
  _rectTransform = dynamic_cast<engine::RectTransform*>(&Owner().GetTransform());
}

void BezierTweener::OnDestroy() {
  const base::Function function = std::exchange(_onComplete, nullptr);
  LuaFunctionHelper::Dispose(function);
}

std::shared_ptr<Tweener> BezierTweener::To(float duration, float delay) {
  if (!Usable(_points)) {
    Debug::LogError(
        "[BezierTweener] Points can't be null, and it's length must be in the range "
        "[3, 6]");
    return nullptr;
  }
  // Two live tweens would write the same property in turn. A refused call returns above, so it
  // leaves the running tween alone.
  if (_tween) _tween->Kill(false);
  auto tween = DriveNormalizedTime(*this, duration, delay, &BezierTweener::SetNormalizedTime,
                                   &BezierTweener::Completed);
  _tween = tween;
  return std::make_shared<Tweener>(std::move(tween));
}

void BezierTweener::To(std::vector<Vector3> points, float duration, float delay) {
  // Stored before the check in To, so an unusable list replaces the old points even though no
  // tween starts.
  _points = std::move(points);
  To(duration, delay);
}

void BezierTweener::Completed() {
  // Cleared before the callback, so that a tween started from inside it is kept in _tween and not
  // wiped afterwards.
  _tween = nullptr;
  CallCompletion(_onComplete);
}

void BezierTweener::Kill(bool complete) {
  // The field is emptied first, so code reached from the kill no longer finds this tween here.
  if (const auto tween = std::exchange(_tween, nullptr)) tween->Kill(complete);
}

void BezierTweener::SetNormalizedTime(float t) {
  // Points replaced by an unusable list while the tween runs: the last value holds.
  if (Usable(_points)) _currentValue = Bezier::GetPoint(_points, t);
  SetValue(_currentValue);
}

namespace {

DrivenProperty Driven(BezierTweener::TweenType type) {
  // The numbers differ from NormalizedTweener's: 2 is the local position here but the world
  // position there.
  switch (type) {
    case BezierTweener::TweenType::Postion:
      return DrivenProperty::Position;
    case BezierTweener::TweenType::LocalPostion:
      return DrivenProperty::LocalPosition;
    default:
      return DrivenProperty::AnchoredPosition;
  }
}

}  // namespace

Vector3 BezierTweener::GetValue() const {
  return GetDriven(Owner().GetTransform(), _rectTransform.Get(), Driven(_tweenType));
}

void BezierTweener::SetValue(Vector3 value) {
  SetDriven(Owner().GetTransform(), _rectTransform.Get(), Driven(_tweenType), value);
}

}  // namespace Framework
