/*
 * Routes each drag on a nested scroll view either to this view or to the handlers collected from
 * its ancestors. OnStart gathers those handlers and works out the pixel threshold; both stay as
 * they were then, even if the object is moved in the hierarchy or the screen size changes.
 * OnBeginDrag, OnDrag and OnEndDrag share `_dragTarget`: DecideTarget sets it, StartTarget
 * delivers the held-back begin event, and the later events follow the same target until OnEndDrag
 * resets it.
 */
#include "presentation/inner_scroll_rect.h"

#include <cmath>

#include "platform/engine/render/window.h"
#include "platform/engine/scene/scene_object.h"

namespace Framework {

using engine::PointerEventData;

namespace {

template <class H>
void Collect(engine::SceneObject& start, std::vector<base::Ref<engine::Component>>& into) {
  into.clear();
  for (const auto& component : start.GetComponents(base::ClassOf<engine::Component>(),
                                                   engine::SceneObject::Search::Parents, true)) {
    if (dynamic_cast<H*>(component.Get())) into.push_back(component);
  }
}

}  // namespace

template <class H>
void InnerScrollRect::Send(const Handlers& handlers, PointerEventData& data,
                           void (H::*call)(PointerEventData&)) {
  // Iterates over a copy, because a handler may destroy this view, and OnDestroy clears the very
  // list being walked.
  for (const auto& component : Handlers(handlers)) {
    if (auto* handler = dynamic_cast<H*>(component.Get())) (handler->*call)(data);
  }
}

void InnerScrollRect::OnStart() {
  _drageDeltaThreshold = base::Vector2{static_cast<float>(engine::Screen::Width()),
                                       static_cast<float>(engine::Screen::Height())} *
                         dragDeltaRate;
  const auto parent = GetTransform().Parent();
  if (!parent) return;
  // The search starts at the parent, not here, so this view never lands in its own lists and Send
  // cannot call back into it.
  engine::SceneObject& above = parent->Owner();
  Collect<engine::IInitializePotentialDragHandler>(above, _initializePotentialDragHandlerList);
  Collect<engine::IDragHandler>(above, _dragHandlerList);
  Collect<engine::IBeginDragHandler>(above, _beginDragHandlerList);
  Collect<engine::IEndDragHandler>(above, _endDragHandlerList);
}

void InnerScrollRect::OnDestroy() {
  _initializePotentialDragHandlerList.clear();
  _dragHandlerList.clear();
  _beginDragHandlerList.clear();
  _endDragHandlerList.clear();
  ScrollRect::OnDestroy();
}

void InnerScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // Both sides are told, as it is not yet known which of them will get the drag.
  Send(_initializePotentialDragHandlerList, data,
       &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
  ScrollRect::OnInitializePotentialDrag(data);
}

void InnerScrollRect::OnBeginDrag(PointerEventData& data) {
  if (_beginDragHandlerList.empty()) {
    ScrollRect::OnBeginDrag(data);
    return;
  }
  // Distance counts from where the pointer went down, so movement made before the drag was
  // recognised is included.
  _startPosition = data.pressPosition;
  _beginDragData = &data;
  DecideTarget(data.position);
  StartTarget();
}

void InnerScrollRect::OnDrag(PointerEventData& data) {
  if (_dragTarget == DragTarget::Uncertain) {
    // Still undecided: measure again from the press position. Once decided, the receiver gets its
    // begin event first and then this same move.
    DecideTarget(data.position);
    StartTarget();
  }
  if (_dragTarget == DragTarget::Parent) {
    Send(_dragHandlerList, data, &engine::IDragHandler::OnDrag);
  } else if (_dragTarget == DragTarget::Self) {
    ScrollRect::OnDrag(data);
  }
}

void InnerScrollRect::OnEndDrag(PointerEventData& data) {
  if (_dragTarget == DragTarget::Parent) {
    Send(_endDragHandlerList, data, &engine::IEndDragHandler::OnEndDrag);
  } else if (_dragTarget == DragTarget::Self) {
    ScrollRect::OnEndDrag(data);
  }
  // A drag that ends while Uncertain reaches neither side, which is consistent, since neither was
  // sent a begin. Going back to Self leaves the next drag a clean start.
  _dragTarget = DragTarget::Self;
  _startPosition = {};
  _beginDragData = nullptr;
}

void InnerScrollRect::DecideTarget(base::Vector2 position) {
  const base::Vector2 delta = position - _startPosition;
  const float dx = std::abs(delta.x), dy = std::abs(delta.y);
  float measure, threshold;
  // Only a strictly dominant axis that this view does not scroll can go to the parent; a tie or no
  // movement stays here. At a rate of 0.05 on a 1920 by 1080 screen the thresholds are about 96
  // and 54: in a vertical-only view a move of (60, 10) is Uncertain and (120, 10) goes to the
  // parent, while (60, 70) is Self at once.
  if (dx > dy && !horizontal) {
    measure = dx;
    threshold = _drageDeltaThreshold.x;
  } else if (dx < dy && !vertical) {
    measure = dy;
    threshold = _drageDeltaThreshold.y;
  } else {
    _dragTarget = DragTarget::Self;
    return;
  }
  _dragTarget = measure >= threshold ? DragTarget::Parent : DragTarget::Uncertain;
}

void InnerScrollRect::StartTarget() {
  if (_dragTarget == DragTarget::Uncertain) return;
  // The pending event is the pointer's own, which the event system keeps for the pointer's life.
  if (_beginDragData) {
    if (_dragTarget == DragTarget::Self) {
      ScrollRect::OnBeginDrag(*_beginDragData);
    } else {
      Send(_beginDragHandlerList, *_beginDragData, &engine::IBeginDragHandler::OnBeginDrag);
    }
  }
  // Dropped after delivery, so a drag gets at most one begin event.
  _beginDragData = nullptr;
}

}  // namespace Framework
