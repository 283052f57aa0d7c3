// The lists of the ranking screens: a controller that shares one vertical drag between an outer
// view, which moves a header away, and an inner view that scrolls the ranking; and a list of
// equal-height entries shown by a fixed pool of objects that the scripts refresh.
#pragma once

#include <vector>

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Game {

// On every drag event it decides from the vertical delta which view owns the drag, and hands the
// drag over when the owner changes. While a drag lasts, header elements fade and move with how far
// the outer view has scrolled.
class RankScrollCtrl : public engine::Behaviour,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  enum class DragType { OuterUp = 0, OuterDown = 1, InnerUp = 2, InnerDown = 3, OriginDown = 4 };

  // An element's alpha or y with the outer view at its top (`origin`) and at its bottom.
  struct RankArcCfg {
    base::Ref<engine::SceneObject> obj;
    float origin = 0, archived = 0;
  };

  base::Ref<engine::ScrollRect> _outerRect, _innerRect;
  float _tolerance = 0.001f;
  std::vector<RankArcCfg> _toFadeList, _toMoveList;

  // The outer view at its top, the inner at its bottom, the header as it began.
  void ResetScrollIndex();
  DragType CurrentDragType() const { return _dragType; }
  // Gives the drag to that owner; a value outside the kinds is logged.
  void SetDragType(int type);

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  DragType TypeFor(const engine::PointerEventData& data) const;
  // The view that owns the drag now, or null with an error logged.
  engine::ScrollRect* Owner(engine::PointerEventData& data);
  void Follow(float percent);

  float _upTolerance = 1 - 0.001f;
  bool _isDragging = false;
  DragType _dragType = DragType::OuterUp;
  base::Ref<engine::PointerEventData> _currentEventData;
  std::vector<base::Ref<engine::Graphic>> _fadeGraphics;
  std::vector<base::Ref<engine::RectTransform>> _moveRects;
};

// Shows `total` entries of one height with the pool of objects that InitialList was given: when
// the scroll position changes the top entry, the pool is laid out again from it and the script's
// function hears the new top index, from 0.
class StaticVirtualList : public engine::Behaviour {
 public:
  int _topInd = 0;

  void InitialList(const std::vector<base::Ref<engine::SceneObject>>& objs, float margin, int total,
                   const base::Function& luaCallback);

 protected:
  void OnDestroy() override;

 private:
  void OnScrolled(engine::Vector2 position);

  std::vector<base::Ref<engine::SceneObject>> _items;
  base::Ref<engine::ScrollRect> _scrollRect;
  float _itemH = 0, _margin = 0, _fullH = 0;
  int _total = 0;
  int UPPER_TOP_IND = 0;
  base::Function _luaCallback;
};

}  // namespace Game
