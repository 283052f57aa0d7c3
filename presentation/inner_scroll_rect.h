// A scroll view inside another scrollable area. A drag that runs across the directions it scrolls
// goes, whole (begin, moves, end), to the drag handlers of its ancestors, so that the outer area
// scrolls; one along them, or one that has not yet moved `dragDeltaRate` of the screen, stays
// with this view. Until a drag has moved that far across, nobody scrolls.
#pragma once

#include <vector>

#include "platform/engine/ui/scroll_rect.h"

namespace Framework {

class InnerScrollRect : public engine::ScrollRect {
 public:
  enum class DragTarget { Self = 0, Parent = 1, Uncertain = 2 };

  // The hand-off threshold as a share of the screen's width and height.
  float dragDeltaRate = 0.05f;

  DragTarget CurrentDragTarget() const { return _dragTarget; }

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  using Handlers = std::vector<base::Ref<engine::Component>>;

  void DecideTarget(base::Vector2 position);
  void StartTarget();
  // Calls `call` on each ancestor handler of kind H that is still there.
  template <class H>
  static void Send(const Handlers& handlers, engine::PointerEventData& data,
                   void (H::*call)(engine::PointerEventData&));

  Handlers _initializePotentialDragHandlerList, _dragHandlerList, _beginDragHandlerList,
      _endDragHandlerList;
  base::Ref<engine::PointerEventData> _beginDragData;
  base::Vector2 _startPosition;
  base::Vector2 _drageDeltaThreshold;
  DragTarget _dragTarget = DragTarget::Self;
};

}  // namespace Framework
