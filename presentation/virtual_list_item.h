// One item object of a virtual list: which entry it shows, which template it was made from and
// how large it measured along the list's axis, spacing included. The list adds it to every item
// object it makes.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/rect_transform.h"

namespace Framework {

class VirtualListItem : public engine::Behaviour {
 public:
  int index = 0;
  // Fixed for the item's life: the idle queue it goes back to.
  int prefabIndex = 0;
  // Layout units along the axis, spacing included, as last measured.
  float size = 0;
  // What the scripts' initialise callback made for this item.
  base::Table luaTarget;

  base::Ref<engine::RectTransform> GetRectTransform();
  // Measures afresh: the layout element's preferred size along the axis, or the rectangle's size
  // when it has none that says something, plus the spacing.
  float CalculateSize(float spacing, bool isVertical);

  const base::Class* NeededTransform() const override;
  static void Describe(base::Registry& types);

 protected:
  void OnDestroy() override;

 private:
  base::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Framework
