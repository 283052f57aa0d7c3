/*
 * Registers the scroll view and the scrollbar, with their enums, under `Engine.` names in a type
 * registry, which ties each name to a member, an accessor pair or a method. Plain members are
 * listed directly, while values whose change needs further work go through their getter and
 * setter. Small lambdas adapt the members whose own form does not fit. `DescribeScrollRect` is the
 * entry point for the group and also has the page snap view describe itself.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/page_snap_view.h"
#include "platform/engine/ui/scroll_rect.h"

namespace engine {

// Entries made with `Field` name the member itself, so no setter of this class stands between a
// write and the member. The two scrollbars are private and are listed by their accessors, so that
// a new bar passes through `SetScrollbar`.
void ScrollRect::Describe(Registry& types) {
  using T = ScrollRect;
  types.Enum<MovementType>("Engine.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                   {"Elastic", MovementType::Elastic},
                                                   {"Clamped", MovementType::Clamped}});
  types.Enum<ScrollbarVisibility>(
      "Engine.ScrollbarVisibility",
      {{"Permanent", ScrollbarVisibility::Permanent},
       {"AutoHide", ScrollbarVisibility::AutoHide},
       {"AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport}});
  // `normalizedPosition` is set through a lambda because `SetNormalizedPosition` has two
  // overloads, one for a Vector2 and one for a value and an axis. The `onValueChanged` entry gives
  // the address of the view's own listener list, not a copy, and `viewRect` wraps the reference
  // from `ViewRect` in a Ref.
  types.Class<T, Behaviour>("Engine.ScrollRect")
      .Field("content", &T::content)
      .Field("horizontal", &T::horizontal)
      .Field("vertical", &T::vertical)
      .Field("movementType", &T::movementType)
      .Field("elasticity", &T::elasticity)
      .Field("inertia", &T::inertia)
      .Field("decelerationRate", &T::decelerationRate)
      .Field("scrollSensitivity", &T::scrollSensitivity)
      .Field("viewport", &T::viewport)
      .Stored("horizontalScrollbar", &T::GetHorizontalScrollbar, &T::SetHorizontalScrollbar)
      .Stored("verticalScrollbar", &T::GetVerticalScrollbar, &T::SetVerticalScrollbar)
      .Field("horizontalScrollbarVisibility", &T::horizontalScrollbarVisibility)
      .Field("verticalScrollbarVisibility", &T::verticalScrollbarVisibility)
      .Field("horizontalScrollbarSpacing", &T::horizontalScrollbarSpacing)
      .Field("verticalScrollbarSpacing", &T::verticalScrollbarSpacing)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Property("velocity", &T::Velocity, &T::SetVelocity)
      .Property("normalizedPosition", &T::NormalizedPosition,
                [](T& self, Vector2 value) { self.SetNormalizedPosition(value); })
      .Property("horizontalNormalizedPosition", &T::HorizontalNormalizedPosition,
                &T::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &T::VerticalNormalizedPosition,
                &T::SetVerticalNormalizedPosition)
      .Property("viewRect", [](T& self) { return Ref<RectTransform>(&self.ViewRect()); })
      .Property("isDragging", &T::IsDragging)
      .Method("StopMovement", &T::StopMovement)
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data")
      .Method("OnScroll", &T::OnScroll)
      .Names("data");
}

void Scrollbar::Describe(Registry& types) {
  using T = Scrollbar;
  types.Enum<Direction>("Engine.ScrollbarDirection", {{"LeftToRight", Direction::LeftToRight},
                                                      {"RightToLeft", Direction::RightToLeft},
                                                      {"BottomToTop", Direction::BottomToTop},
                                                      {"TopToBottom", Direction::TopToBottom}});
  // Reading `value` gives the snapped value: with 5 steps, a stored 0.3 reads as 0.25. Writing it
  // tells the listeners if the snapped value changes; `SetValueWithoutNotify` is the silent way.
  types.Class<T, Selectable>("Engine.Scrollbar")
      .Stored("handleRect", &T::GetHandleRect, &T::SetHandleRect)
      .Stored("direction", &T::GetDirection, &T::SetDirection)
      .Stored("size", &T::GetSize, &T::SetSize)
      .Stored("numberOfSteps", &T::GetNumberOfSteps, &T::SetNumberOfSteps)
      .Stored("value", &T::GetValue, &T::SetValue)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Method("SetValueWithoutNotify", &T::SetValueWithoutNotify)
      .Names("value")
      .Method("OnPointerDown", &T::OnPointerDown)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnMove", &T::OnMove)
      .Names("data");
}

// The scrollbar comes before the scroll view, two of whose entries are of that type.
void DescribeScrollRect(Registry& types) {
  Scrollbar::Describe(types);
  ScrollRect::Describe(types);
  PageSnapView::Describe(types);
}

}  // namespace engine
