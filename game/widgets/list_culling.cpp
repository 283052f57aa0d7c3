/*
 * Switches off list items outside the viewport and on again when they come near it. Both lists
 * collect their items once at start, then add up the content's movement each frame and check all
 * items only after enough of it or after a change of size. Item positions are computed from fixed
 * heights, not read from the layout.
 */
#include "game/widgets/list_culling.h"

#include <cmath>

#include "platform/engine/scene/scene_object.h"

namespace Game {

void ListCulling::CollectItems() {
  _items.clear();
  if (!_content) return;
  for (int i = 0; i < _content->ChildCount(); ++i) {
    engine::Transform& row = _content->Child(i);
    // The row itself stays active and only its first child is switched.
    if (row.ChildCount() > 0) _items.emplace_back(&row.Child(0).Owner());
  }
}

float ListCulling::ViewTop() {
  const float p = _scrollRect ? _scrollRect->VerticalNormalizedPosition() : 1.f;
  // The normalized position is 1 at the top and 0 at the bottom. With content 1000 high, a
  // viewport of 400 and a position of 0.25, the view starts at 0.75 * 600 = 450.
  return (1 - p) * (_contentHeight - _viewportHeight);
}

void ListCulling::Show(engine::SceneObject& item, bool active) {
  if (item.IsActive() != active) item.SetActive(active);
}

// The pass list.

void PassMainHelper::ReadHeights() {
  _viewportHeight = _viewport ? _viewport->GetRect().height : 0;
  _contentHeight = _content ? _content->GetRect().height : 0;
}

void PassMainHelper::OnStart() {
  ReadHeights();
  CollectItems();
  Check();
}

void PassMainHelper::Check() {
  const float top = ViewTop();
  const size_t n = _items.size();
  for (size_t i = 0; i < n; ++i) {
    const float itemTop = _normalItemH * static_cast<float>(i);
    // The last item has a height of its own; its top still follows from the normal height.
    const float itemBottom = itemTop + (i + 1 == n ? _extraItemH : _normalItemH);
    const auto margin = static_cast<float>(_threshold);
    if (_items[i]) {
      Show(*_items[i], itemBottom > top - margin && itemTop < top + _viewportHeight + margin);
    }
  }
}

void PassMainHelper::OnLateUpdate() {
  if (!_viewport || !_content) return;
  bool force = false;
  if (std::abs(_viewport->GetRect().height - _viewportHeight) > 1 ||
      std::abs(_content->GetRect().height - _contentHeight) > 1) {
    ReadHeights();
    force = true;
  }
  const float y = _content->AnchoredPosition().y;
  // Signed sum: scrolling down and back by the same amount cancels out, as the view is then where
  // it was last checked.
  _accumulateDistance += y - _prvContentPosY;
  _prvContentPosY = y;
  if (std::abs(_accumulateDistance) >= _distanceTolerance || force) {
    Check();
    _accumulateDistance = 0;
  }
}

// The privilege list.

void PrivilegePageHelper::ReadHeights() {
  _viewportHeight = _viewport ? _viewport->GetRect().height : 0;
  _contentHeight = _itemH * static_cast<float>(_items.size());
}

void PrivilegePageHelper::OnStart() {
  // Items come first because ReadHeights multiplies their count by the item height.
  CollectItems();
  ReadHeights();
  Check();
}

void PrivilegePageHelper::Check() {
  const float top = ViewTop();
  for (size_t i = 0; i < _items.size(); ++i) {
    const float itemTop = _itemH * static_cast<float>(i);
    if (_items[i]) {
      // Amounts to any overlap with the view. With items 100 high, a top of 250 and a viewport of
      // 300, tops between 150 and 550 pass: items 2 to 5.
      Show(*_items[i], itemTop > top - _itemH && itemTop + _itemH < top + _viewportHeight + _itemH);
    }
  }
}

void PrivilegePageHelper::OnLateUpdate() {
  if (!_viewport || !_content) return;
  bool force = false;
  if (std::abs(_viewport->GetRect().height - _viewportHeight) > 1 ||
      std::abs(_content->GetRect().height - _contentHeight) > 1) {
    ReadHeights();
    force = true;
  }
  const float y = _content->AnchoredPosition().y;
  _accumulateDistance += y - _prvContentPosY;
  _prvContentPosY = y;
  if (std::abs(_accumulateDistance) >= _distance || force) {
    Check();
    _accumulateDistance = 0;
  }
}

}  // namespace Game
