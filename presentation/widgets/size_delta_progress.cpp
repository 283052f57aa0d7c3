/*
 * Turns a value from 0 to 1 into a rectangle's width or height, and reads it back from there.
 * SetValue stops the running tween, records the destination and then either sets the size or
 * starts a tween towards it; both ways end in CallOnce.
 */
#include "presentation/widgets/size_delta_progress.h"

#include <algorithm>

#include "platform/engine/tween/tweens.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

void CallOnce(base::Function& callback) {
  // Emptied before the call, so that a callback which leads back here finds the holder already
  // empty.
  base::Function taken = std::move(callback);
  callback = {};
  LuaFunctionHelper::Call(taken);
  LuaFunctionHelper::Dispose(taken);
}

}  // namespace

float SizeDeltaProgress::Size() const {
  const base::Vector2 size = _target->SizeDelta();
  return _axis == Axis::Horizontal ? size.x : size.y;
}

// The other direction keeps its size as it is now.
void SizeDeltaProgress::SetSize(float size) {
  base::Vector2 delta = _target->SizeDelta();
  (_axis == Axis::Horizontal ? delta.x : delta.y) = size;
  _target->SetSizeDelta(delta);
}

float SizeDeltaProgress::GetValue() const {
  if (!_target) return 0;
  const float range = _maxSize - _minSize;
  if (range == 0) return 0;
  // At value 0 the size lies below _minSize: with sizes 20 to 220, (0 - 20) / 200 is -0.1, which
  // the clamp makes 0.
  return std::clamp((Size() - _minSize) / range, 0.f, 1.f);
}

// Where it is, without completing: its callback goes unheard.
void SizeDeltaProgress::Kill() {
  if (_tween) _tween->Kill();
  _tween = nullptr;
}

float SizeDeltaProgress::SetValue(float value, bool playAnim, base::Function callback) {
  if (!_target) return 0;
  // Comes first, so that the old tween cannot drive the size against the new one.
  Kill();
  value = std::clamp(value, 0.f, 1.f);
  _destValue = value;
  const float size = value == 0 ? 0 : _minSize + (_maxSize - _minSize) * value;
  if (playAnim) {
    const float change = std::abs(GetValue() - value);
    // Measured from the size now shown. Over a range of 200, a change of 0.005 is 1 unit and is
    // set at once; 0.5 is 100 units and takes 0.1 + 0.9 * 0.5 = 0.55 seconds with the default
    // durations.
    if (change * (_maxSize - _minSize) >= _minAnimSize) {
      const float duration = _minDuration + (_maxDuration - _minDuration) * change;
      const base::Ref<SizeDeltaProgress> self = this;
      _tween = engine::Tweens::To<float>([self] { return self->Size(); },
                                         [self](float driven) { self->SetSize(driven); }, size,
                                         duration);
      _tween->SetTarget(base::Ref<base::Object>(_target.Get()));
      _tween->OnComplete([callback = std::move(callback)]() mutable { CallOnce(callback); });
      return duration;
    }
  }
  SetSize(size);
  CallOnce(callback);
  return 0;
}

void SizeDeltaProgress::OnWake() { SetValue(_destValue, false); }

void SizeDeltaProgress::OnDestroy() { Kill(); }

}  // namespace Framework
