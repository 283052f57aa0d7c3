/*
 * Measures a list item along the list's axis, keeps its rectangle at hand and gives up its script
 * table on destruction.
 */
#include "presentation/virtual_list_item.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout.h"

namespace Framework {

base::Ref<engine::RectTransform> VirtualListItem::GetRectTransform() {
  if (!_rectTransform) {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
  }
  return _rectTransform;
}

float VirtualListItem::CalculateSize(float spacing, bool isVertical) {
  float measure = 0;
  if (const auto element = Owner().GetComponent<engine::LayoutElement>()) {
    measure = isVertical ? element->PreferredHeight() : element->PreferredWidth();
  }
  // A layout element that leaves the size unsaid (-1) does not make the item negative.
  if (measure <= 0) {
    const auto rect = GetRectTransform();
    if (rect) measure = isVertical ? rect->SizeDelta().y : rect->SizeDelta().x;
  }
  // With a preferred height of -1, a rectangle 80 high and a spacing of 10, the size is 90.
  size = measure + spacing;
  return size;
}

const base::Class* VirtualListItem::NeededTransform() const {
  return &base::ClassOf<engine::RectTransform>();
}

void VirtualListItem::OnDestroy() {
  if (luaTarget) luaTarget.Release();
  // Cleared after the release, so that nobody later reads a released table through this item.
  luaTarget = base::Table();
}

}  // namespace Framework
