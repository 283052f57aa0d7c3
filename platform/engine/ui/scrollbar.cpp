/*
 * Keeps a value and a size from 0 to 1 and shows them by placing the handle's anchors within its
 * parent. Presses, drags and arrow keys are each turned into a new value that goes through `Set`,
 * which clamps it, moves the handle and then tells the listeners. Steps are applied when the value
 * is read, so the stored value may lie between two of them.
 */
#include "platform/engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The handle's anchors are fractions of this parent, so without a handle or a parent rectangle
// there is nothing to place or drag.
Ref<RectTransform> Scrollbar::Container() const {
  if (!_handleRect) return nullptr;
  const Ref<Transform> parent = _handleRect->Parent();
  return parent ? parent.As<RectTransform>() : nullptr;
}

int Scrollbar::Axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Scrollbar::SetHandleRect(const Ref<RectTransform>& rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

float Scrollbar::GetValue() const {
  if (_steps > 1) return std::round(_value * float(_steps - 1)) / float(_steps - 1);
  return _value;
}

void Scrollbar::SetSize(float size) {
  _size = std::clamp(size, 0.f, 1.f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  _steps = std::max(0, steps);
  Set(_value, true);
  UpdateVisuals();
}

// Compares snapped values: with 5 steps, going from 0.30 to 0.35 stores the new number but reads
// 0.25 both times, so nobody is told. Listeners run last and find the handle already moved.
void Scrollbar::Set(float value, bool sendCallback) {
  const float before = GetValue();
  _value = std::clamp(value, 0.f, 1.f);
  if (GetValue() == before) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(GetValue());
}

void Scrollbar::UpdateVisuals() {
  if (!_handleRect || !Container()) return;
  const int axis = Axis();
  // The handle can travel only the part it does not cover. With size 0.2 and value 0.25 it moves
  // 0.2, giving anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = GetValue() * (1 - _size);
  Vector2 min{0, 0}, max{1, 1};
  if (Reversed()) {
    min[axis] = 1 - movement - _size;
    max[axis] = 1 - movement;
  } else {
    min[axis] = movement;
    max[axis] = movement + _size;
  }
  _handleRect->SetAnchorMin(min);
  _handleRect->SetAnchorMax(max);
}

bool Scrollbar::MayDrag(const PointerEventData& data) const {
  return IsActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  if (!MayDrag(data)) return;
  Selectable::OnPointerDown(data);
  const Ref<RectTransform> container = Container();
  if (!container) return;
  const auto onHandle = _handleRect->ScreenPointToLocal(data.position, data.PressEventCamera());
  if (onHandle && _handleRect->GetRect().Contains(*onHandle)) return;
  // Beside the handle: a page towards the pointer.
  const auto local = container->ScreenPointToLocal(data.position, data.PressEventCamera());
  const auto handleLocal = container->InverseTransformPoint(_handleRect->Position());
  if (!local) return;
  const int axis = Axis();
  const bool beyond = (*local)[axis] > handleLocal[axis];
  // The floor of 0.1 keeps a press useful when the handle is tiny.
  const float page = std::max(_size, 0.1f);
  SetValue(GetValue() + ((beyond != Reversed()) ? page : -page));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
  if (!MayDrag(data) || !Container()) return;
  // A drag that starts off the handle keeps a zero offset, which centres the handle on the
  // pointer.
  _offset = {};
  const auto local = _handleRect->ScreenPointToLocal(data.pressPosition, data.PressEventCamera());
  if (local && _handleRect->GetRect().Contains(*local)) {
    _offset = *local - _handleRect->GetRect().Center();
  }
}

void Scrollbar::OnDrag(PointerEventData& data) {
  const Ref<RectTransform> container = Container();
  if (!MayDrag(data) || !container) return;
  const auto local = container->ScreenPointToLocal(data.position, data.PressEventCamera());
  if (!local) return;
  const int axis = Axis();
  const Rect area = container->GetRect();
  const float handleLength = _handleRect->GetRect().Size()[axis];
  const float remaining = area.Size()[axis] - handleLength;
  // A handle that fills the bar has no travel, and dividing by it would fail.
  if (remaining <= 0) return;
  // Where the handle's lower edge would be with the pointer where it holds the handle.
  const float edge = (*local - _offset)[axis] - handleLength / 2 - area.Min()[axis];
  // In a bar from -50 to 50 with a handle of 20 held at its centre, a pointer at 10 gives an edge
  // of 50 out of 80, so 0.625.
  const float fraction = std::clamp(edge / remaining, 0.f, 1.f);
  SetValue(Reversed() ? 1 - fraction : fraction);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnMove(AxisEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return Selectable::OnMove(data);
  // Five steps have four gaps, so a key moves the value by 0.25.
  const float step = _steps > 1 ? 1.f / float(_steps - 1) : 0.1f;
  const bool across = Axis() == 0;
  float sign = 0;
  if (across && data.moveDir == MoveDirection::Left) sign = -1;
  if (across && data.moveDir == MoveDirection::Right) sign = 1;
  if (!across && data.moveDir == MoveDirection::Up) sign = 1;
  if (!across && data.moveDir == MoveDirection::Down) sign = -1;
  // Keys across the bar navigate away; keys along it are used up here, even at an end.
  if (sign == 0) return Selectable::OnMove(data);
  SetValue(GetValue() + (Reversed() ? -sign : sign) * step);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine
