/*
 * Turns presses, drags and arrow keys into a value and shows that value through anchors or a fill
 * amount. Input ends in Set, which clamps, stores, redraws and then tells the listeners, in that
 * order. Pointer input is first measured as a fraction of the handle's or fill's parent, then
 * mapped onto the range. Axis and Reversed reduce the four directions to a coordinate and a sense,
 * which the drawing, dragging and key code share.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace engine {
namespace {

// Anchors are fractions of the parent's rectangle, so callers skip a rectangle for which this
// gives null.
Ref<RectTransform> ParentRect(const Ref<RectTransform>& rect) {
  if (!rect) return nullptr;
  const Ref<Transform> parent = rect->Parent();
  return parent ? parent.As<RectTransform>() : nullptr;
}

float& At(Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }
float Of(Vector2 vector, int axis) { return axis == 0 ? vector.x : vector.y; }
Vector2 Swapped(Vector2 vector) { return {vector.y, vector.x}; }

// Mirrors the rectangle, and those below it, along the axis; `keepPlace` only turns its pivot.
void FlipOnAxis(RectTransform& rect, int axis, bool keepPlace) {
  for (SceneObject* child : std::vector(rect.Owner().Children())) {
    if (auto* inner = dynamic_cast<RectTransform*>(&child->GetTransform())) {
      FlipOnAxis(*inner, axis, false);
    }
  }
  Vector2 pivot = rect.Pivot();
  At(pivot, axis) = 1 - Of(pivot, axis);
  rect.SetPivot(pivot);
  if (keepPlace) return;
  Vector2 position = rect.AnchoredPosition(), min = rect.AnchorMin(), max = rect.AnchorMax();
  At(position, axis) = -Of(position, axis);
  // Kept because `min` is overwritten before `max` is worked out: anchors from 0.2 to 0.5 become
  // 0.5 to 0.8.
  const float low = Of(min, axis);
  At(min, axis) = 1 - Of(max, axis);
  At(max, axis) = 1 - low;
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetAnchoredPosition(position);
}

// Swaps across and up for the rectangle and those below it.
void FlipAxes(RectTransform& rect, bool keepPlace) {
  for (SceneObject* child : std::vector(rect.Owner().Children())) {
    if (auto* inner = dynamic_cast<RectTransform*>(&child->GetTransform())) FlipAxes(*inner, false);
  }
  rect.SetPivot(Swapped(rect.Pivot()));
  rect.SetSizeDelta(Swapped(rect.SizeDelta()));
  if (keepPlace) return;
  const Vector2 position = rect.AnchoredPosition(), min = rect.AnchorMin(), max = rect.AnchorMax();
  rect.SetAnchorMin(Swapped(min));
  rect.SetAnchorMax(Swapped(max));
  rect.SetAnchoredPosition(Swapped(position));
}

}  // namespace

void Slider::SetFillRect(const Ref<RectTransform>& rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) { SetDirection(direction, false); }

void Slider::SetDirection(Direction direction, bool includeRectLayouts) {
  // The old axis and sense are read before the direction changes, to tell which flips are needed.
  // Going from LeftToRight to TopToBottom needs both: the axes are swapped first, then the
  // mirroring runs along the new axis.
  const int axis = Axis();
  const bool reversed = Reversed();
  _direction = direction;
  if (includeRectLayouts) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    // The slider's own rectangle keeps its anchors and position; those below it are moved as well
    // as turned.
    if (rect && Axis() != axis) FlipAxes(*rect, true);
    if (rect && Reversed() != reversed) FlipOnAxis(*rect, Axis(), true);
  }
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  _minValue = value;
  Set(_value, true);
  // Set redraws only when the value itself changes, but the fraction shown can change without it:
  // at 5 in 0 to 10, a minimum of 2 leaves the value alone and moves the fraction from 0.5 to
  // 0.375.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

float Slider::GetValue() const { return _wholeNumbers ? std::round(_value) : _value; }

float Slider::GetNormalizedValue() const {
  // An empty range has no fraction, and dividing by its width would give infinity or NaN.
  if (std::abs(_maxValue - _minValue) < 1e-6f) return 0;
  // Works for a range that runs downwards too: 7.5 between a minimum of 10 and a maximum of 0 is
  // -2.5 / -10 = 0.25.
  return std::clamp((GetValue() - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

int Slider::Axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::Clamped(float value) const {
  // The bounds are sorted because std::clamp requires the low one not to exceed the high one, and
  // the setters accept them in either order.
  const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
  value = std::clamp(value, low, high);
  return _wholeNumbers ? std::round(value) : value;
}

float Slider::StepSize() const { return _wholeNumbers ? 1 : (_maxValue - _minValue) * 0.1f; }

void Slider::Set(float value, bool sendCallback) {
  const float clamped = Clamped(value);
  // A value that clamps to the stored one ends here, so dragging on past an end doesn't call the
  // listeners again.
  if (clamped == _value) return;
  _value = clamped;
  UpdateVisuals();
  // Last, so that listeners find the new value already stored and shown.
  if (sendCallback) onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float normalized = GetNormalizedValue();
  if (_fillRect && ParentRect(_fillRect)) {
    Vector2 min{0, 0}, max{1, 1};
    const Ref<Image> image = _fillRect->Owner().GetComponent<Image>();
    // A filled image keeps its anchors at the full parent and shows the value by its amount alone;
    // narrowing the anchors too would apply the fraction twice.
    if (image && image->GetImageType() == ImageType::Filled) {
      image->SetFillAmount(normalized);
    } else if (Reversed()) {
      // At a fraction of 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
      At(min, axis) = 1 - normalized;
    } else {
      At(max, axis) = normalized;
    }
    _fillRect->SetAnchorMin(min);
    _fillRect->SetAnchorMax(max);
  }
  if (_handleRect && ParentRect(_handleRect)) {
    Vector2 min{0, 0}, max{1, 1};
    // Both anchors meet at one point along the axis, while across it the handle still stretches
    // over its parent.
    At(min, axis) = At(max, axis) = Reversed() ? 1 - normalized : normalized;
    _handleRect->SetAnchorMin(min);
    _handleRect->SetAnchorMax(max);
  }
}

Ref<RectTransform> Slider::ClickRect() const {
  if (const Ref<RectTransform> handle = ParentRect(_handleRect)) return handle;
  return ParentRect(_fillRect);
}

bool Slider::MayDrag(const PointerEventData& data) const {
  // Asked again on each drag event, so a slider turned off in the middle of a drag stops following
  // the pointer.
  return IsActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& data, const Ref<Camera>& camera) {
  const Ref<RectTransform> area = ClickRect();
  if (!area) return;
  const Rect rect = area->GetRect();
  const float size = Of(rect.Size(), Axis());
  // Written this way round so that a NaN size is turned away along with zero and negative ones.
  if (!(size > 0)) return;
  const auto local = area->ScreenPointToLocal(data.position, camera);
  if (!local) return;
  // With an area 200 long, a pointer 60 from its low edge and an offset of 10, the fraction is 50
  // / 200 = 0.25, or 0.75 when reversed.
  const float along = Of(*local - rect.Min() - _offset, Axis());
  const float fraction = std::clamp(along / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!MayDrag(data)) return;
  Selectable::OnPointerDown(data);
  // Cleared on every accepted press: an offset left from an earlier grab would shift a press
  // beside the handle.
  _offset = {};
  // A press on the handle keeps the handle where it is under the pointer.
  if (_handleRect && ParentRect(_handleRect)) {
    const auto local = _handleRect->ScreenPointToLocal(data.position, data.PressEventCamera());
    if (local && _handleRect->GetRect().Contains(*local)) {
      // The value stays as it is on this press; the drags that follow subtract the offset, so the
      // handle doesn't jump to the pointer.
      _offset = *local;
      return;
    }
  }
  UpdateDrag(data, data.PressEventCamera());
}

void Slider::OnDrag(PointerEventData& data) {
  if (MayDrag(data)) UpdateDrag(data, data.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return Selectable::OnMove(data);
  const bool across = Axis() == 0;
  const float step = StepSize();
  switch (data.moveDir) {
    case MoveDirection::Left:
      // A key along the axis steps the value only when there is no neighbour to move to. At an end
      // the step clamps to no change, and the key is still spent here rather than passed to the
      // base.
      if (across && !FindSelectableOnLeft())
        return Set(GetValue() + (Reversed() ? step : -step), true);
      break;
    case MoveDirection::Right:
      if (across && !FindSelectableOnRight())
        return Set(GetValue() + (Reversed() ? -step : step), true);
      break;
    case MoveDirection::Up:
      if (!across && !FindSelectableOnUp())
        return Set(GetValue() + (Reversed() ? -step : step), true);
      break;
    case MoveDirection::Down:
      if (!across && !FindSelectableOnDown())
        return Set(GetValue() + (Reversed() ? step : -step), true);
      break;
    case MoveDirection::None:
      break;
  }
  Selectable::OnMove(data);
}

// Along its own axis the keys change the value rather than move the selection.
Ref<Selectable> Slider::FindSelectableOnLeft() const {
  // Null is what lets OnMove step the value; in the other modes the base's answer decides.
  if (navigation.mode == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Ref<Selectable> Slider::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Ref<Selectable> Slider::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Ref<Selectable> Slider::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
  return Selectable::FindSelectableOnDown();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a stored value back into range without telling the listeners. The redraw after it is
  // needed because Set does nothing when the value already fits.
  Set(_value, false);
  UpdateVisuals();
}

}  // namespace engine
