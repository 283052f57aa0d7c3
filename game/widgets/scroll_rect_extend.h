// A scroll view that tells the scripts when a drag begins and when it ends, each just before the
// view's own handling of it.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Game {

class ScrollRectExtend : public engine::ScrollRect {
 public:
  base::Function beginDragFunc, endginDragFunc;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override;
};

}  // namespace Game
