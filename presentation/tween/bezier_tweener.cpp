#include "presentation/tween/bezier_tweener.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/tween/bezier.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

using base::Vector3;

namespace {

bool Usable(const std::vector<Vector3>& points) { return points.size() >= 3 && points.size() <= 6; }

}  // namespace

void BezierTweener::OnWake() {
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
  if (_tween) _tween->Kill(false);
  const base::Ref<BezierTweener> self = this;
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

void BezierTweener::To(std::vector<Vector3> points, float duration, float delay) {
  _points = std::move(points);
  To(duration, delay);
}

void BezierTweener::Completed() {
  _tween = nullptr;
  // Taken out before the call, so that a function the callback sets for the next tween stays.
  const base::Function function = std::exchange(_onComplete, nullptr);
  LuaFunctionHelper::Call(function);
  LuaFunctionHelper::Dispose(function);
}

void BezierTweener::Kill(bool complete) {
  if (const auto tween = std::exchange(_tween, nullptr)) tween->Kill(complete);
}

void BezierTweener::SetNormalizedTime(float t) {
  // Points replaced by an unusable list while the tween runs: the last value holds.
  if (Usable(_points)) _currentValue = Bezier::GetPoint(_points, t);
  SetValue(_currentValue);
}

Vector3 BezierTweener::GetValue() const {
  const engine::Transform& transform = Owner().GetTransform();
  switch (_tweenType) {
    case TweenType::Postion:
      return transform.Position();
    case TweenType::LocalPostion:
      return transform.LocalPosition();
    default:
      return _rectTransform ? base::WithZ(_rectTransform->AnchoredPosition()) : Vector3{};
  }
}

void BezierTweener::SetValue(Vector3 value) {
  engine::Transform& transform = Owner().GetTransform();
  switch (_tweenType) {
    case TweenType::Postion:
      return transform.SetPosition(value);
    case TweenType::LocalPostion:
      return transform.SetLocalPosition(value);
    default:
      if (_rectTransform) _rectTransform->SetAnchoredPosition(value.XY());
  }
}

}  // namespace Framework
