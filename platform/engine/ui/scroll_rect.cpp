/*
 * Scrolls a content rectangle behind a view by drag, wheel, scrollbar or set position, with
 * inertia and an elastic or hard edge. UpdateBounds measures both rectangles in the view's
 * coordinates, and CalculateOffset, NormalizedOn and the scrollbars work from those stored bounds,
 * so they must be fresh after each move. Input handlers move the content or record state;
 * OnLateUpdate then applies spring and inertia, measures the drag's speed, and raises
 * `onValueChanged` if anything differs from the last recorded state.
 */
#include "platform/engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/system/global.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout.h"

namespace engine {
namespace {

// How far an elastic content follows a pull of `over` units past the edge of a view `viewSize`
// long: nearly all of a small pull, ever less of a longer one, never the view's length.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = over < 0 ? -1.f : 1.f;
  // A pull of 100 past the edge of a view 500 long gives (1 - 1 / 1.11) * 500, about 49.5.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring's step towards `target`, with no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below from meeting zero. From rest at 0 towards 100, with a
  // smooth time and a step of 0.1, `omega` is 20, `k` is 1 / 6.8 and the result is about 55.9.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float result = target + (change + temp) * k;
  // True when the step has passed the target from either side; it then stops there, so the spring
  // does not swing back.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

const Class* ScrollRect::NeededTransform() const { return &ClassOf<RectTransform>(); }

RectTransform& ScrollRect::ViewRect() const {
  if (viewport) return *viewport;
  return static_cast<RectTransform&>(GetTransform());
}

void ScrollRect::EnsureLayoutHasRebuilt() {
  auto& rebuilder = Global<LayoutRebuilder>();
  // A rebuild already under way must not start another inside itself.
  if (!rebuilder.Rebuilding()) rebuilder.RebuildMarked();
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = ViewRect();
  const Rect area = view.GetRect();
  _viewBounds = {area.Min(), area.Max()};
  if (!content) {
    // Equal bounds make the offset zero, as there is nothing to bring back.
    _contentBounds = _viewBounds;
    return;
  }
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high = -low;
  // The corners one by one, as a frame that changes nothing allocates nothing.
  const Rect own = content->GetRect();
  for (const Vector2 corner :
       {own.Min(), Vector2{own.x, own.Max().y}, own.Max(), Vector2{own.Max().x, own.y}}) {
    const Vector3 local =
        view.InverseTransformPoint(content->TransformPoint({corner.x, corner.y, 0}));
    low = {std::min(low.x, local.x), std::min(low.y, local.y)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y)};
  }
  // A content smaller than the view counts as the view's size, grown around its pivot, so that a
  // short list stays where its pivot puts it.
  const Vector2 viewSize = _viewBounds.Size(), pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewSize[axis] - (high[axis] - low[axis]);
    if (excess <= 0) continue;
    // A content 100 high in a view 400 high with pivot 1 has an excess of 300, all of which goes
    // below it, so its top stays in place.
    low[axis] -= excess * pivot[axis];
    high[axis] += excess * (1 - pivot[axis]);
  }
  _contentBounds = {low, high};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  // The delta is tried on the bounds without moving anything. If the left edge would land 30
  // inside the view, the offset is -30, the correction that brings it back.
  const Vector2 low = _contentBounds.min + delta, high = _contentBounds.max + delta;
  if (horizontal) {
    if (low.x > _viewBounds.min.x) {
      offset.x = _viewBounds.min.x - low.x;
    } else if (high.x < _viewBounds.max.x) {
      offset.x = _viewBounds.max.x - high.x;
    }
  }
  // The top wins over the bottom: a list is read from its top.
  if (vertical) {
    if (high.y < _viewBounds.max.y) {
      offset.y = _viewBounds.max.y - high.y;
    } else if (low.y > _viewBounds.min.y) {
      offset.y = _viewBounds.min.y - low.y;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 now = content->AnchoredPosition();
  // An axis that does not scroll keeps its value, whatever the caller worked out for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::NormalizedOn(int axis) {
  UpdateBounds();
  const float contentSize = _contentBounds.Size()[axis], viewSize = _viewBounds.Size()[axis];
  if (contentSize - viewSize <= 0.0001f) {
    return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.f : 0.f;
  }
  // A content 1000 long in a view of 400, starting 150 before the view, gives 150 / 600 = 0.25.
  // The value is not clamped, so a content pulled past its edge reads below 0 or above 1.
  const float value = (_viewBounds.min[axis] - _contentBounds.min[axis]) / (contentSize - viewSize);
  return value == 0 ? 0.f : value;  // never -0, which scripts would print as such
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOn(0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOn(1); }
Vector2 ScrollRect::NormalizedPosition() { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  // A pending layout could still change the content's size, on which the hidden length depends.
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
  // The inverse of NormalizedOn: 0.25 of 600 hidden units puts the content's start 150 before the
  // view's.
  const float wantedMin = _viewBounds.min[axis] - value * hidden;
  Vector3 local = content->LocalPosition();
  const float wanted = local[axis] + wantedMin - _contentBounds.min[axis];
  if (std::abs(local[axis] - wanted) > 0.01f) {
    local[axis] = wanted;
    content->SetLocalPosition(local);
    _velocity[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::SetScrollbar(int axis, const Ref<Scrollbar>& bar) {
  // The listener is taken off the old bar first, otherwise that bar would go on moving this
  // content. OnDestroy passes null for the same reason.
  if (_bars[axis]) _bars[axis]->onValueChanged.Remove(_barListeners[axis]);
  _bars[axis] = bar;
  _barListeners[axis] = 0;
  if (!bar) return;
  _barListeners[axis] = bar->onValueChanged.Add([self = Ref<ScrollRect>(this), axis](float value) {
    if (self) self->SetNormalizedPosition(value, axis);
  });
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  for (int axis = 0; axis < 2; ++axis) {
    const Ref<Scrollbar>& bar = _bars[axis];
    if (!bar) continue;
    const float contentSize = _contentBounds.Size()[axis];
    // A content pulled past its edge shows less of itself, so its handle shrinks.
    bar->SetSize(contentSize > 0
                     ? std::clamp((_viewBounds.Size()[axis] - std::abs(offset[axis])) / contentSize,
                                  0.f, 1.f)
                     : 1.f);
    // Setting the value without notice keeps the bar from calling back into SetNormalizedPosition,
    // which would move the content again.
    bar->SetValueWithoutNotify(NormalizedOn(axis));
  }
}

void ScrollRect::UpdateScrollbarVisibility() {
  const ScrollbarVisibility modes[2] = {horizontalScrollbarVisibility, verticalScrollbarVisibility};
  const float spacing[2] = {horizontalScrollbarSpacing, verticalScrollbarSpacing};
  // Whether the content outgrows the whole area, bars' room included.
  const Rect area = static_cast<RectTransform&>(GetTransform()).GetRect();
  const Vector2 contentSize = content ? content->GetRect().Size() : Vector2{};
  for (int axis = 0; axis < 2; ++axis) {
    const Ref<Scrollbar>& bar = _bars[axis];
    if (!bar || modes[axis] == ScrollbarVisibility::Permanent) continue;
    const bool needed = contentSize[axis] > area.Size()[axis] + 0.01f;
    if (bar->Owner().IsActive() != needed) bar->Owner().SetActive(needed);
    if (modes[axis] != ScrollbarVisibility::AutoHideAndExpandViewport || !viewport) continue;
    // A vertical bar takes the viewport's width, a horizontal one its height.
    const int across = 1 - axis;
    const auto* barRect = dynamic_cast<const RectTransform*>(&bar->GetTransform());
    // A bar 20 wide with spacing -3 takes 17, so the viewport's size delta becomes -17; a hidden
    // bar gives the room back.
    const float room = needed && barRect ? barRect->GetRect().Size()[across] + spacing[axis] : 0;
    Vector2 size = viewport->SizeDelta();
    if (size[across] != -room) {
      size[across] = -room;
      viewport->SetSizeDelta(size);
    }
  }
}

void ScrollRect::OnDestroy() {
  SetScrollbar(0, nullptr);
  SetScrollbar(1, nullptr);
}

void ScrollRect::OnEnable() {
  _hasPrevious = false;
  _dragging = false;
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _scrolling = false;
  _velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // A press stops a coasting content even if no drag follows.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !Active()) return;
  UpdateBounds();
  const auto local = ViewRect().ScreenPointToLocal(data.position, data.PressEventCamera());
  // Without a point on the view's plane there is no start to measure from, so no drag begins.
  if (!local) return;
  _pointerStart = *local;
  _contentStart = content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || data.button != InputButton::Left || !Active()) return;
  const auto local = ViewRect().ScreenPointToLocal(data.position, data.PressEventCamera());
  if (!local) return;
  UpdateBounds();
  // The position is worked out from the drag's start and not from the last frame, so the elastic
  // resistance does not build up on itself.
  Vector2 position = _contentStart + (*local - _pointerStart);
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has just put the content at its edge; this lets it out again by the damped
      // amount. Pulled 100 past a view 500 long, it ends about 49.5 past.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!Active()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // The wheel turned away from the user shows what lies above: the content moves down.
  Vector2 delta = data.scrollDelta;
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    // With one scrolling axis, the stronger of the two wheel directions drives it, so a sideways
    // wheel also scrolls a vertical list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (_dragging) return;
  _scrolling = data.IsScrolling();
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // An elastic content may pass its edge here; the spring in OnLateUpdate brings it back.
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->AnchoredPosition());
  }
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  UpdateBounds();
  const float dt = Time::UnscaledDelta();
  const Vector2 offset = CalculateOffset({});
  const Vector2 anchored = content->AnchoredPosition();
  // While a drag holds the content, neither spring nor inertia may move it.
  if (dt > 0 && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
    Vector2 position = anchored;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        // In a frame with wheel input the spring is three times slower, so it works less against
        // the wheel.
        const float smoothTime = _scrolling ? elasticity * 3 : elasticity;
        position[axis] =
            SmoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, smoothTime, dt);
        if (std::abs(speed) < 1) speed = 0;
        _velocity[axis] = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.25, half a
        // second halves the speed, in one step or many.
        _velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
  }
  const Vector2 now = content->AnchoredPosition();
  if (_dragging && inertia && dt > 0) {
    const Vector2 measured = (now - _previousPosition) / dt;
    // Blending evens out jerky pointer input: a frame of 0.02 seconds takes over a fifth of the
    // measured speed. What is left at release becomes the inertia.
    const float share = std::clamp(dt * 10, 0.f, 1.f);
    _velocity = _velocity + (measured - _velocity) * share;
  }
  if (!_hasPrevious || _viewBounds != _previousView || _contentBounds != _previousContent ||
      now != _previousPosition) {
    // Enabling is not a move: the first measure only sets what later ones compare with.
    const bool moved = _hasPrevious;
    // The state is recorded before the event, so a move made by a listener shows up as a
    // difference in the next frame.
    _previousView = _viewBounds;
    _previousContent = _contentBounds;
    _previousPosition = now;
    _hasPrevious = true;
    UpdateScrollbars(offset);
    if (moved) onValueChanged.Invoke(NormalizedPosition());
  }
  UpdateScrollbarVisibility();
  // Cleared last, so the slower spring lasts only for frames in which the wheel was turned.
  _scrolling = false;
}

}  // namespace engine
