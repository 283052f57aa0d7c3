/*
 * Runs the click listeners on a left click or a submit, and after a submit holds the pressed look
 * for the fade time by skipping the base class's update.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/scene/frame.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Asked again because a listener run by Press may have disabled the button.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  _submittedUntil = Time::UnscaledNow() + GetColors().fadeDuration;
}

void Button::OnUpdate() {
  if (_submittedUntil) {
    if (Time::UnscaledNow() < *_submittedUntil) return;
    // Back to what the pointer and the selection make it.
    _submittedUntil.reset();
  }
  Selectable::OnUpdate();
}

void Button::OnDisable() {
  _submittedUntil.reset();
  Selectable::OnDisable();
}

}  // namespace engine
