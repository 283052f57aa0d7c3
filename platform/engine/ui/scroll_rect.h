// A view that shows part of a larger content and lets the pointer drag it, the wheel scroll it and
// a flick carry on with inertia. Past an edge the content is held back (clamped), pulled back by a
// spring (elastic), or left alone (unrestricted). The normalised position is 0 at the left and
// bottom of the content and 1 at its right and top. `onValueChanged` listeners, which run in the
// order they were added, hear that position in the late update of each frame in which the content
// or the view moved or changed size. Scrollbars show and set the position; they may hide while the
// content fits, and the viewport may then take their room. The four drag handlers are virtual and
// public, so a subclass, or a caller that passes drags on, can call them directly.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/input/event_handlers.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scrollbar.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

  // An axis-aligned box in the view's coordinates.
  struct Bounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  Ref<RectTransform> content;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring an elastic content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed that a flick keeps after a second.
  float decelerationRate = 0.135f;
  // Layout units per line of the wheel.
  float scrollSensitivity = 1;
  // What the content shows through; its own rectangle when none.
  Ref<RectTransform> viewport;
  Listeners<Vector2> onValueChanged;

  // A bar shows the visible share and the position along its axis, and sets the position.
  Ref<Scrollbar> GetHorizontalScrollbar() const { return _bars[0]; }
  void SetHorizontalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(0, bar); }
  Ref<Scrollbar> GetVerticalScrollbar() const { return _bars[1]; }
  void SetVerticalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(1, bar); }
  ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  // Between a bar that takes the viewport's room and the viewport.
  float horizontalScrollbarSpacing = 0, verticalScrollbarSpacing = 0;

  // Layout units per second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  RectTransform& ViewRect() const;
  bool IsDragging() const { return _dragging; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // Its view is a layout rectangle, its own when it has no viewport.
  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  // Moves the content, on the axes it scrolls, and measures again.
  virtual void SetContentAnchoredPosition(Vector2 position);
  // Puts the content's edge at `value` of the way along one axis (0 across, 1 up).
  virtual void SetNormalizedPosition(float value, int axis);
  // Measures the view and the content, the content at least as large as the view.
  void UpdateBounds();
  // How far the content, moved by `delta`, must move back to stay inside the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  // Lays out what waits to be laid out, unless a layout is being built right now.
  static void EnsureLayoutHasRebuilt();

 private:
  bool Active() const { return IsActiveAndEnabled() && content; }
  float NormalizedOn(int axis);
  void SetScrollbar(int axis, const Ref<Scrollbar>& bar);
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();

  Ref<Scrollbar> _bars[2];
  ListenerId _barListeners[2] = {};

  Bounds _viewBounds, _contentBounds, _previousView, _previousContent;
  Vector2 _velocity, _pointerStart, _contentStart, _previousPosition;
  bool _dragging = false, _scrolling = false, _hasPrevious = false;
};

}  // namespace engine
