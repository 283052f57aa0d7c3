/*
 * Previews a two-axis tween and hands its settings back to a template. The editor's update turns
 * the play flag into a linear tween that calls SetNormalizedTime, which blends both axes and
 * passes the result to Write. The controller collects the editors once, on waking, and drives them
 * through their public flags and SetNormalizedTime. Flags are cleared once acted on, so one
 * setting gives one preview or reset.
 */
#include "presentation/tween/normalized_tweener_editor.h"

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"

namespace Framework {

using base::Vector2;

void NormalizedTweenerEditor::OnWake() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&Owner().GetTransform());
}

void NormalizedTweenerEditor::OnUpdate() {
  if (play) {
    // A new preview leaves one that still runs alone.
    const base::Ref<NormalizedTweenerEditor> self = this;
    // The tween runs over the bare parameter from 0 to 1; the ease is linear because curveX and
    // curveY do the shaping.
    auto tween = engine::Tweens::To<float>(
        [] { return 0.f; }, [self](float t) { self->SetNormalizedTime(t); }, 1, duration);
    tween->SetEase(engine::Ease::Linear).SetTarget(base::Ref<base::Object>(this));
    if (delay > 0) tween->SetDelay(delay);
    tween->OnComplete([self] {
      if (self) self->_tween = nullptr;
    });
    _tween = std::move(tween);
    play = false;
  }
  // Comes after play, so with both flags set the tween is created first and the start value is
  // then written in the same update.
  if (reset) {
    Write(startValue);
    reset = false;
  }
}

void NormalizedTweenerEditor::OnDestroy() {
  if (!_templateScript) return;
  // Edits made on the copy survive it this way. The flags and _currentValue are not carried over.
  NormalizedTweenerEditor& target = *_templateScript;
  target.tweenType = tweenType;
  target.curveX = curveX;
  target.curveY = curveY;
  target.startValue = startValue;
  target.endValue = endValue;
  target.duration = duration;
  target.delay = delay;
}

void NormalizedTweenerEditor::SetNormalizedTime(float t) {
  _currentValue = {startValue.x + (endValue.x - startValue.x) * curveX.Evaluate(t),
                   startValue.y + (endValue.y - startValue.y) * curveY.Evaluate(t)};
  Write(_currentValue);
}

void NormalizedTweenerEditor::Write(Vector2 value) {
  engine::Transform& transform = Owner().GetTransform();
  switch (tweenType) {
    case TweenType::Postion:
      return transform.SetPosition(base::WithZ(value));
    case TweenType::LocalPostion:
      return transform.SetLocalPosition(base::WithZ(value));
    default:
      // On an object without a RectTransform nothing is written.
      if (_rectTransform) _rectTransform->SetAnchoredPosition(value);
  }
}

void NormalizedTweenerController::OnWake() {
  _editors.clear();
  for (const auto& found : Owner().GetComponents(base::ClassOf<NormalizedTweenerEditor>(),
                                                 engine::SceneObject::Search::Children, true)) {
    _editors.push_back(found.As<NormalizedTweenerEditor>());
  }
}

void NormalizedTweenerController::OnUpdate() {
  // With no editors the flags stay set, and the list is not searched again after waking.
  if (!_editors.empty() && (play || reset)) {
    for (const auto& editor : _editors) {
      if (!editor) continue;
      if (play) editor->play = true;
      if (reset) editor->reset = true;
    }
    play = reset = false;
  }
  // Checked at every update, so a scale set elsewhere, such as 0 for a pause, is put back to
  // timeScale at the controller's next update.
  if (engine::Time::Scale() != timeScale) engine::Time::SetScale(timeScale);
  // Scrubs on a change only, so an unchanged time does not overwrite a playing preview. Both
  // values start at 0, so nothing is written until time is moved.
  if (time != _currentTime) {
    _currentTime = time;
    for (const auto& editor : _editors) {
      if (editor) editor->SetNormalizedTime(time);
    }
  }
}

}  // namespace Framework
