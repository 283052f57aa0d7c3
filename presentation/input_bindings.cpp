#include "platform/base/types/registry.h"
#include "presentation/inner_scroll_rect.h"

namespace Framework {

void InnerScrollRect::Describe(base::Registry& types) {
  using T = InnerScrollRect;
  types.Enum<DragTarget>("Framework.InnerScrollRectDragTarget",
                         {{"Self", DragTarget::Self},
                          {"Parent", DragTarget::Parent},
                          {"Uncertain", DragTarget::Uncertain}});
  types.Class<T, engine::ScrollRect>("Framework.InnerScrollRect")
      .Field("dragDeltaRate", &T::dragDeltaRate)
      .Property("dragTarget", &T::CurrentDragTarget)
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Method("OnDrag", &T::OnDrag)
      .Method("OnEndDrag", &T::OnEndDrag);
}

void DescribeInputComponents(base::Registry& types) { InnerScrollRect::Describe(types); }

}  // namespace Framework
