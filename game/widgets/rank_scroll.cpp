/*
 * Splits one vertical drag between two scroll views and shows a long list with a small pool of
 * rows. Each drag event goes through Owner, which classifies it by direction and scroll positions,
 * lets SetDragType hand the drag over when the kind changes, and returns the view that receives
 * the event. Separately, OnUpdate turns the outer view's position into header fades and moves. The
 * pooled list shares no state with this: InitialList has to run first, since it measures the rows
 * and subscribes OnScrolled, which then moves the pool.
 */
#include "game/widgets/rank_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/base/data/numbers.h"
#include "platform/base/types/errors.h"
#include "platform/engine/input/event_data.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::PointerEventData, engine::RectTransform, engine::ScrollRect;

// The cached lists run parallel to the configured ones. An entry without an object still pushes
// null, so index i means the same element in both and Follow can skip it.
void RankScrollCtrl::OnWake() {
  _isDragging = false;
  _upTolerance = 1 - _tolerance;
  _fadeGraphics.clear();
  for (const auto& cfg : _toFadeList) {
    _fadeGraphics.push_back(cfg.obj ? cfg.obj->GetComponent<engine::Graphic>() : nullptr);
  }
  _moveRects.clear();
  for (const auto& cfg : _toMoveList) {
    _moveRects.push_back(cfg.obj ? dynamic_cast<RectTransform*>(&cfg.obj->GetTransform())
                                 : nullptr);
  }
}

// Normalized positions run from 1 at the top to 0 at the bottom. An upward drag belongs to the
// outer view until that is within _tolerance of its bottom, then to the inner one. Any other
// delta, zero included, belongs to the inner view until it reaches its top, then to the outer view
// until it does too. With a tolerance of 0.001, 0.9995 already counts as the top, and two views
// there give OriginDown.
RankScrollCtrl::DragType RankScrollCtrl::TypeFor(const PointerEventData& data) const {
  if (data.delta.y > 0) {
    return _outerRect->VerticalNormalizedPosition() < _tolerance ? DragType::InnerUp
                                                                 : DragType::OuterUp;
  }
  if (_innerRect->VerticalNormalizedPosition() < _upTolerance) return DragType::InnerDown;
  if (_outerRect->VerticalNormalizedPosition() < _upTolerance) return DragType::OuterDown;
  return DragType::OriginDown;
}

void RankScrollCtrl::SetDragType(int type) {
  if (type < 0 || type > 4) {
    Debug::LogError(base::Value("Invalid Drag Type: " + std::to_string(type)));
    return;
  }
  if (DragType(type) == _dragType) return;
  _dragType = DragType(type);
  // Before the first drag event there is nothing to hand over, so only the kind is recorded.
  if (!_currentEventData || !_outerRect || !_innerRect) return;
  PointerEventData& data = *_currentEventData;
  // Kinds 0 and 1 belong to the outer view, 2 to 4 to the inner one. Owner relies on the same
  // split, so reordering DragType means changing both.
  if (type <= 1) {
    _innerRect->OnEndDrag(data);
    _outerRect->OnBeginDrag(data);
  } else {
    _outerRect->OnEndDrag(data);
    _innerRect->OnBeginDrag(data);
  }
}

ScrollRect* RankScrollCtrl::Owner(PointerEventData& data) {
  // Stored before the kind is set, because SetDragType passes this event to both views in a
  // hand-over.
  _currentEventData = &data;
  SetDragType(int(TypeFor(data)));
  const int type = int(_dragType);
  if (type < 0 || type > 4) {
    Debug::LogError(base::Value("Invalid Drag Type: " + std::to_string(type)));
    return nullptr;
  }
  return type <= 1 ? _outerRect.Get() : _innerRect.Get();
}

void RankScrollCtrl::OnInitializePotentialDrag(PointerEventData& data) {
  if (auto* view = Owner(data)) view->OnInitializePotentialDrag(data);
}

void RankScrollCtrl::OnBeginDrag(PointerEventData& data) {
  if (auto* view = Owner(data)) view->OnBeginDrag(data);
  _isDragging = true;
}

void RankScrollCtrl::OnDrag(PointerEventData& data) {
  if (auto* view = Owner(data)) view->OnDrag(data);
}

void RankScrollCtrl::OnEndDrag(PointerEventData& data) {
  if (auto* view = Owner(data)) view->OnEndDrag(data);
  _isDragging = false;
}

// A percent of 0 gives the origin values and 1 the archived ones: an alpha going from 1 to 0 is
// 0.75 at 0.25. Only alpha and y are written; the other colour channels and x keep what they have.
void RankScrollCtrl::Follow(float percent) {
  for (size_t i = 0; i < _fadeGraphics.size() && i < _toFadeList.size(); ++i) {
    if (!_fadeGraphics[i]) continue;
    engine::Color colour = _fadeGraphics[i]->GetColor();
    colour.a = base::Lerp(_toFadeList[i].origin, _toFadeList[i].archived, percent);
    _fadeGraphics[i]->SetColor(colour);
  }
  for (size_t i = 0; i < _moveRects.size() && i < _toMoveList.size(); ++i) {
    if (!_moveRects[i]) continue;
    engine::Vector2 position = _moveRects[i]->AnchoredPosition();
    position.y = base::Lerp(_toMoveList[i].origin, _toMoveList[i].archived, percent);
    _moveRects[i]->SetAnchoredPosition(position);
  }
}

void RankScrollCtrl::OnUpdate() {
  if (!_isDragging || !_outerRect) return;
  Follow(1 - _outerRect->VerticalNormalizedPosition());
}

void RankScrollCtrl::ResetScrollIndex() {
  if (_outerRect) _outerRect->SetVerticalNormalizedPosition(1);
  if (_innerRect) _innerRect->SetVerticalNormalizedPosition(0);
  // OnUpdate does nothing outside a drag, so the header has to be put back here.
  Follow(0);
}

// ---- the fixed pool

void StaticVirtualList::InitialList(const std::vector<base::Ref<engine::SceneObject>>& objs,
                                    float margin, int total, const base::Function& luaCallback) {
  _luaCallback = luaCallback;
  _items.clear();
  _topInd = 0;
  _scrollRect = Owner().GetComponent<ScrollRect>();
  if (!_scrollRect || !_scrollRect->content) {
    throw base::NullError("[StaticVirtualList] Its object needs a scroll view with a content.");
  }
  if (objs.empty() || !objs.front()) {
    throw base::ArgumentError("[StaticVirtualList] The pool is empty.");
  }
  RectTransform& content = *_scrollRect->content;
  auto* first = dynamic_cast<RectTransform*>(&objs.front()->GetTransform());
  _itemH = first ? first->GetRect().height : 0;
  _margin = margin;
  _total = total;
  // The last entry has no margin below it: 20 entries of height 100 with a margin of 10 give 110 *
  // 20 - 10 = 2190.
  _fullH = (_itemH + margin) * float(total) - margin;
  content.SetSizeDelta({content.SizeDelta().x, _fullH});
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  const float x = first ? first->AnchoredPosition().x : 0;
  for (size_t i = 0; i < objs.size(); ++i) {
    if (!objs[i]) continue;
    objs[i]->GetTransform().SetParent(&content, false);
    _items.push_back(objs[i]);
    if (auto* rect = dynamic_cast<RectTransform*>(&objs[i]->GetTransform())) {
      rect->SetAnchoredPosition({x, -(_itemH + margin) * float(i)});
    }
  }
  // One more than the highest top index: 20 entries and 6 objects give 15, so the top runs from 0
  // to 14 and the last window holds entries 14 to 19.
  UPPER_TOP_IND = total - int(_items.size()) + 1;
  // Subscribed after the first layout, and the script's function is not called here: it first
  // hears of a top index when scrolling changes it from 0.
  _scrollRect->onValueChanged.Add([self = base::Ref<StaticVirtualList>(this)](engine::Vector2 v) {
    if (self) self->OnScrolled(v);
  });
}

void StaticVirtualList::OnScrolled(engine::Vector2 position) {
  // Turned round to run from 0 at the top to 1 at the bottom; the clamp keeps an overshoot past
  // either end from giving an index outside the list.
  const float f = std::clamp(1 - position.y, 0.0f, 1.0f);
  // With UPPER_TOP_IND at 15, halfway down gives ceil(7.5) = 8 and so top index 7. The lower bound
  // of 1 makes the very top index 0 instead of -1.
  const int a = std::max(1, int(std::ceil(f * float(UPPER_TOP_IND))));
  if (a - 1 == _topInd) return;
  _topInd = a - 1;
  float y = -(_itemH + _margin) * float(_topInd);
  const auto* first = _items.empty() || !_items.front()
                          ? nullptr
                          : dynamic_cast<RectTransform*>(&_items.front()->GetTransform());
  const float x = first ? first->AnchoredPosition().x : 0;
  int index = _topInd;
  for (const auto& item : _items) {
    if (!item) continue;
    if (index < _total) {
      if (auto* rect = dynamic_cast<RectTransform*>(&item->GetTransform())) {
        rect->SetAnchoredPosition({x, y});
      }
      item->SetActive(true);
      y -= _itemH + _margin;
    } else {
      item->SetActive(false);
    }
    ++index;
  }
  // Called once the pool is in place, when the object at pool position k stands for entry _topInd
  // + k.
  Framework::LuaFunctionHelper::Call(_luaCallback, _topInd);
}

void StaticVirtualList::OnDestroy() {
  if (_luaCallback) Framework::LuaFunctionHelper::Dispose(_luaCallback);
  _luaCallback = nullptr;
}

}  // namespace Game
