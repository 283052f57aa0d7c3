#include "platform/base/types/registry.h"
#include "platform/engine/ui/scroll_rect.h"

namespace engine {

void ScrollRect::Describe(Registry& types) {
  using T = ScrollRect;
  types.Enum<MovementType>("Engine.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                   {"Elastic", MovementType::Elastic},
                                                   {"Clamped", MovementType::Clamped}});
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
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Method("OnDrag", &T::OnDrag)
      .Method("OnEndDrag", &T::OnEndDrag)
      .Method("OnScroll", &T::OnScroll);
}

void DescribeScrollRect(Registry& types) { ScrollRect::Describe(types); }

}  // namespace engine
