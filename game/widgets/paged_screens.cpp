/*
 * Both screens read the scroll view's normalized position late in the frame, do nothing unless it
 * has moved, and work out from the rounded page position which pages to switch on. The carousel
 * pairs pages with their panels by index, so RefreshScrollSnap must run when the pages change. The
 * home screen turns on the pages a scroll passes over and goes back to the current one alone when
 * the scroll ends.
 */
#include "game/widgets/paged_screens.h"

#include <algorithm>
#include <cmath>

#include "game/widgets/scroll_rect_extend.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using Framework::LuaFunctionHelper;

namespace {

// Closer than this to the last position seen, the view has not moved.
constexpr float kUnchanged = 0.0000000001f;

bool Changed(base::Vector2 now, base::Vector2 before) {
  const base::Vector2 d = now - before;
  // The squared distance is compared, so the limit amounts to a move of 0.00001 in the normalized
  // position.
  return d.x * d.x + d.y * d.y >= kUnchanged;
}

void SetActive(engine::SceneObject& object, bool active) {
  if (object.IsActive() != active) object.SetActive(active);
}

void Replace(base::Function& held, base::Function func) {
  // Registering the same function again must not dispose of it, as it is about to be stored. An
  // empty function just clears the slot.
  if (held && !(held == func)) LuaFunctionHelper::Dispose(held);
  held = std::move(func);
}

base::Ref<engine::ScrollRect> ViewOf(const base::Ref<engine::ScrollRect>& own,
                                     const base::Ref<engine::PageSnapView>& snap) {
  if (own) return own;
  return snap ? snap->ScrollView() : nullptr;
}

}  // namespace

float RoundedPagePosition(float normalized, int pageCount) {
  // With 5 pages, 0.5001 gives 2.0004 and is rounded to 2. Unrounded, taking the ceiling would
  // count a page that the view has not really reached.
  return std::nearbyint(normalized * static_cast<float>(pageCount - 1) * 1000) / 1000;
}

// The carousel.

void GameplayHelper::OnStart() { CollectPanels(); }

void GameplayHelper::CollectPanels() {
  _panels.clear();
  if (!_scrollSnap) return;
  for (const auto& page : _scrollSnap->ChildObjects()) {
    // A page that is null still gets an entry, so that panel i goes on belonging to page i.
    _panels.push_back(page ? page->GetTransform().Find("Panel") : nullptr);
  }
}

void GameplayHelper::OnLateUpdate() {
  if (!_scrollSnap || _scrollSnap->PageCount() == 0) return;
  const auto view = ViewOf(_scrollRect, _scrollSnap);
  if (!view) return;
  const base::Vector2 position = view->NormalizedPosition();
  if (!Changed(position, _currentNormalizedPosition)) return;
  // Stored before the call, because UpdatePages takes the position from this field.
  _currentNormalizedPosition = position;
  UpdatePages();
}

void GameplayHelper::UpdatePages() {
  if (!_scrollSnap) return;
  const auto& pages = _scrollSnap->ChildObjects();
  const int n = static_cast<int>(pages.size());
  // Without pages `last` would be -1, and std::clamp is undefined when its upper bound lies below
  // its lower one.
  if (n == 0) return;
  const float last = static_cast<float>(n - 1);
  const float c = RoundedPagePosition(_currentNormalizedPosition.x, n);
  // At c = 2 of 5 pages, 1 to 3 are on; at 1.25, 0 to 3 are. With a page scale of 0.8, page 1 is
  // then 0.25 away and gets 1 - 0.2 * 0.25 = 0.95, page 2 gets 0.85, and pages 0 and 3, a full
  // page or more away, get 0.8.
  const int lo = static_cast<int>(std::floor(std::clamp(c - 1, 0.f, last)));
  const int hi = static_cast<int>(std::ceil(std::clamp(c + 1, 0.f, last)));
  for (int i = 0; i < n; ++i) {
    if (!pages[static_cast<size_t>(i)]) continue;
    const bool near = i >= lo && i <= hi;
    SetActive(*pages[static_cast<size_t>(i)], near);
    if (!near || _panels.empty()) continue;
    // The clamp keeps the index inside the list if pages were added after the panels were
    // collected.
    const auto& panel = _panels[static_cast<size_t>(std::clamp(i, 0, int(_panels.size()) - 1))];
    const float share = std::clamp(std::abs(c - static_cast<float>(i)), 0.f, 1.f);
    const float scale = 1 + (_pageScale - 1) * share;
    if (panel) panel->SetLocalScale({scale, scale, scale});
  }
}

void GameplayHelper::RefreshScrollSnap() {
  // The base goes first, so that panels and dots are built from the refreshed pages. The position
  // is then taken without the Changed test, since new pages need their state and scale even when
  // the view has not moved.
  ScrollSnapHelper::RefreshScrollSnap();
  CollectPanels();
  if (const auto view = ViewOf(_scrollRect, _scrollSnap)) {
    _currentNormalizedPosition = view->NormalizedPosition();
  }
  UpdatePages();
  RebuildDots();
}

void GameplayHelper::RebuildDots() {
  if (!_pointArea) return;
  // Out of the row first: the old dots go only at the end of the frame, and the new ones are
  // counted from the row's first child.
  while (_pointArea->ChildCount() > 0) {
    engine::SceneObject& old = _pointArea->Child(0).Owner();
    // Leaving the row is also what lowers ChildCount and so ends this loop.
    old.GetTransform().SetParent(nullptr, false);
    engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&old)));
  }
  const int current = GetCurrentPage();
  for (int i = 0; i < GetPageCount(); ++i) {
    const auto dot = engine::SceneObject::Create("IndexPoint" + std::to_string(i));
    const auto image = dot->AddComponent<engine::Image>();
    // The sprite comes before SetNativeSize, which takes the size from it.
    image->SetSprite(i == current ? _selected : _unselected);
    image->SetNativeSize();
    dot->GetTransform().SetParent(_pointArea, false);
  }
  _previousPage = current;
}

void GameplayHelper::ShowDot(int page, bool selected) {
  // `_previousPage` is -1 until the dots are first built, so a page without a dot is passed over
  // quietly.
  if (!_pointArea || page < 0 || page >= _pointArea->ChildCount()) return;
  if (const auto image = _pointArea->Child(page).Owner().GetComponent<engine::Image>()) {
    image->SetSprite(selected ? _selected : _unselected);
  }
}

void GameplayHelper::OnSelectionPageChanged(int page) {
  ScrollSnapHelper::OnSelectionPageChanged(page);
  // The old one first, so that a change to the same page leaves it selected.
  ShowDot(_previousPage, false);
  ShowDot(page, true);
  _previousPage = page;
}

// The home screen.

void HomeScreenHelper::OnStart() {
  // The bar's travel and the page range both use this count, which is read only here.
  _pageCount = GetPageCount();
  ShowOnlyCurrentPage();
  if (_tabBar) _barAnchoredPosition = _tabBar->AnchoredPosition();
}

void HomeScreenHelper::ShowOnlyCurrentPage() {
  if (!_scrollSnap) return;
  const int current = _scrollSnap->CurrentPage();
  const auto& pages = _scrollSnap->ChildObjects();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) SetActive(*pages[i], static_cast<int>(i) == current);
  }
}

void HomeScreenHelper::OnLateUpdate() {
  const auto view = ViewOf(_scrollRect, _scrollSnap);
  if (!view || !_scrollSnap) return;
  const base::Vector2 position = view->NormalizedPosition();
  if (!Changed(position, _currentNormalizedPosition)) return;
  direction = position.x > _currentNormalizedPosition.x ? "RIGHT" : "LEFT";
  _currentNormalizedPosition = position;
  if (_tabBar) {
    // With 5 tabs 200 wide, position 0.5 puts the bar at 0.5 * 200 * 4 = 400, two tabs along. Its
    // height stays as it was at the start.
    _tabBar->SetAnchoredPosition({position.x * _normalTabWidth * static_cast<float>(_pageCount - 1),
                                  _barAnchoredPosition.y});
  }
  // At 1.3 pages 1 and 2 are both on, at exactly 2 only that one, plus the snap view's current
  // page. A zero count is kept out because the clamp needs `last` to be at least 0.
  if (_pageCount > 0 && _scrollSnap->IsMoveStarted()) {
    const float last = static_cast<float>(_pageCount - 1);
    const float c = RoundedPagePosition(position.x, _pageCount);
    const int lo = static_cast<int>(std::floor(std::clamp(c, 0.f, last)));
    const int hi = static_cast<int>(std::ceil(std::clamp(c, 0.f, last)));
    const int current = _scrollSnap->CurrentPage();
    const auto& pages = _scrollSnap->ChildObjects();
    for (size_t i = 0; i < pages.size(); ++i) {
      const int page = static_cast<int>(i);
      if (pages[i]) SetActive(*pages[i], page == current || page == lo || page == hi);
    }
  }
  if (_barPosYAdapter) LuaFunctionHelper::Call(_barPosYAdapter, position.x);
}

void HomeScreenHelper::OnSelectionPageChanged(int page) {
  ScrollSnapHelper::OnSelectionPageChanged(page);
  if (_tabGroup) _tabGroup->Select(page);
}

void HomeScreenHelper::OnSelectionChangeEnd(int page) {
  ScrollSnapHelper::OnSelectionChangeEnd(page);
  // Switches off the neighbours that OnLateUpdate turned on during the move.
  ShowOnlyCurrentPage();
}

void HomeScreenHelper::ChangePageDirectly(int page) {
  ScrollSnapHelper::ChangePageDirectly(page);
  ShowOnlyCurrentPage();
}

void HomeScreenHelper::RegBarHideFunc(base::Function updateBarPosY) {
  Replace(_barPosYAdapter, std::move(updateBarPosY));
}

void HomeScreenHelper::RegBeginDrag(base::Function begin) {
  // The function is stored in the scroll view, not here, and only when `_scrollRect` itself is a
  // ScrollRectExtend; the snap view's own scroll view is not tried.
  if (auto* view = dynamic_cast<ScrollRectExtend*>(_scrollRect.Get())) {
    Replace(view->beginDragFunc, std::move(begin));
  }
}

void HomeScreenHelper::RegEndDrag(base::Function end) {
  if (auto* view = dynamic_cast<ScrollRectExtend*>(_scrollRect.Get())) {
    Replace(view->endginDragFunc, std::move(end));
  }
}

void HomeScreenHelper::OnDestroy() {
  LuaFunctionHelper::Dispose(_barPosYAdapter);
  _barPosYAdapter = {};
  ScrollSnapHelper::OnDestroy();
}

}  // namespace Game
