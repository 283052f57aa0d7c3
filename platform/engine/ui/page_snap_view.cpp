/*
 * Drives the content of a ScrollRect so that it comes to rest on whole pages. ReadPages collects
 * the container's children and LayoutPages sizes them from the view; both come before a page
 * number is turned into a position. Drag releases and page calls meet in Glide, which picks the
 * target, and OnLateUpdate then moves the content there frame by frame. `_moveStarted` spans a
 * drag and the glide after it, so the two count as one change.
 */
#include "platform/engine/ui/page_snap_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
namespace {

// Pages closer than this to their resting place have arrived.
constexpr float kArrived = 0.5f;

}  // namespace

void PageSnapView::OnWake() { _scroll = Owner().GetComponent<ScrollRect>(); }

// The pages are read first because Clamp needs their number, and laid out next because the resting
// position is measured from the container's rectangle.
void PageSnapView::OnStart() {
  ReadPages();
  LayoutPages();
  _page = Clamp(startingPage);
  SetPositionForCurrentPage();
}

Ref<RectTransform> PageSnapView::Container() const {
  return _scroll ? _scroll->content : Ref<RectTransform>();
}

int PageSnapView::Clamp(int page) const {
  return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

float PageSnapView::PageWidth() const {
  return _scroll ? _scroll->ViewRect().GetRect().width : 0.f;
}

// Takes the view's left edge through world space into the space of the container's parent, where
// local positions are measured. Subtracting the rectangle's x allows for the container's pivot.
float PageSnapView::FirstPageX() const {
  const Ref<RectTransform> container = Container();
  if (!container) return 0;
  const Rect view = _scroll->ViewRect().GetRect();
  Vector3 left = _scroll->ViewRect().TransformPoint({view.x, 0, 0});
  if (const Ref<Transform> parent = container->Parent()) left = parent->InverseTransformPoint(left);
  return left.x - container->GetRect().x;
}

Vector3 PageSnapView::PositionForPage(int page, Vector3 position) const {
  // With FirstPageX at -200 and a view 400 wide, page 2 rests at -200 - 2 * 400 = -1000.
  position.x = FirstPageX() - static_cast<float>(Clamp(page)) * PageWidth();
  return position;
}

int PageSnapView::PageForPosition(Vector3 position) const {
  const float width = PageWidth();
  if (width <= 0 || _pages.empty()) return 0;
  // The inverse of PositionForPage: with the same numbers, x = -750 gives 550 / 400 = 1.375, so
  // page 1.
  const float pages = (FirstPageX() - position.x) / width;
  // Rounding a value that is not finite gives no usable integer, so the current page stands.
  if (!std::isfinite(pages)) return _page;
  return Clamp(static_cast<int>(std::lround(pages)));
}

void PageSnapView::ReadPages() {
  _pages.clear();
  const Ref<RectTransform> container = Container();
  if (!container) return;
  for (int i = 0; i < container->ChildCount(); ++i)
    _pages.emplace_back(&container->Child(i).Owner());
  // Fewer children may be left than before, so both numbers are brought back into range; without
  // pages they become 0.
  _page = Clamp(_page);
  _target = Clamp(_target);
}

void PageSnapView::LayoutPages() {
  const Ref<RectTransform> container = Container();
  if (!container) return;
  const Rect view = _scroll->ViewRect().GetRect();
  container->SetAnchorMin({0, 0});
  container->SetAnchorMax({0, 1});
  container->SetPivot({0, 0.5f});
  container->SetSizeDelta({view.width * static_cast<float>(_pages.size()), 0});
  for (size_t i = 0; i < _pages.size(); ++i) {
    auto* page = dynamic_cast<RectTransform*>(&_pages[i]->GetTransform());
    if (!page) continue;
    page->SetAnchorMin({0, 0.5f});
    page->SetAnchorMax({0, 0.5f});
    page->SetPivot({0.5f, 0.5f});
    page->SetSizeDelta({view.width, view.height});
    // In a view 400 wide, page 1 is centred at 600 and covers 400 to 800.
    page->SetAnchoredPosition({view.width * (static_cast<float>(i) + 0.5f), 0});
  }
}

void PageSnapView::UpdateVisiblePages() {
  if (!maskArea) return;
  const std::vector<Vector3> mask = maskArea->GetWorldCorners();
  const Rect area = Rect::Between({mask[0].x, mask[0].y}, {mask[2].x, mask[2].y});
  // Pages switched off stay in `_pages` and are still measured, so they come back once they
  // overlap the area again.
  for (const Ref<SceneObject>& page : _pages) {
    auto* rect = dynamic_cast<RectTransform*>(&page->GetTransform());
    if (!rect) continue;
    const std::vector<Vector3> corners = rect->GetWorldCorners();
    const bool visible =
        area.Overlaps(Rect::Between({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}));
    if (page->IsActive() != visible) page->SetActive(visible);
  }
}

void PageSnapView::SetPositionForCurrentPage() {
  const Ref<RectTransform> container = Container();
  if (!container) return;
  _scroll->StopMovement();
  container->SetLocalPosition(PositionForPage(_page, container->LocalPosition()));
  _target = _page;
  // The flags are cleared before the event, so a listener finds the view settled and can start a
  // new change from it.
  if (_gliding) {
    _gliding = false;
    _moveStarted = false;
    onChangeEnded.Invoke(_page);
  }
}

void PageSnapView::AddChild(const Ref<SceneObject>& object, bool worldPositionStays) {
  const Ref<RectTransform> container = Container();
  if (!object || !container) return;
  object->GetTransform().SetParent(Ref<Transform>(container.Get()), worldPositionStays);
  ReadPages();
  LayoutPages();
  SetPositionForCurrentPage();
}

Ref<SceneObject> PageSnapView::RemoveChild(int index) {
  if (index < 0 || index >= PageCount()) {
    throw std::out_of_range("PageSnapView.RemoveChild: no page " + std::to_string(index));
  }
  Ref<SceneObject> removed = _pages[static_cast<size_t>(index)];
  removed->GetTransform().SetParent(nullptr, true);
  ReadPages();
  LayoutPages();
  SetPositionForCurrentPage();
  return removed;
}

void PageSnapView::StartMove() {
  if (_moveStarted) return;
  _moveStarted = true;
  onChangeStarted.Invoke();
}

void PageSnapView::Glide(int page) {
  if (_scroll) _scroll->StopMovement();
  _target = Clamp(page);
  _gliding = true;
  StartMove();
  // `_page` already names the target while the content is still on its way, so a second NextScreen
  // during a glide goes one page further.
  if (_target != _page) {
    _page = _target;
    onPageChanged.Invoke(_page);
  }
}

void PageSnapView::ChangePage(int page) {
  if (_pages.empty()) return;
  Glide(page);
}

void PageSnapView::NextScreen() {
  if (_page + 1 < PageCount()) ChangePage(_page + 1);
}

void PageSnapView::PreviousScreen() {
  if (_page > 0) ChangePage(_page - 1);
}

void PageSnapView::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsActiveAndEnabled()) return;
  _dragging = true;
  // Catching a gliding content leaves `_moveStarted` set, so StartMove raises no second start.
  _gliding = false;
  _dragStart = data.pressPosition;
  _dragStartTime = Time::UnscaledNow();
  StartMove();
}

void PageSnapView::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !_dragging) return;
  _dragging = false;
  const Ref<RectTransform> container = Container();
  // With nothing to glide to, the end is raised here, so the start from OnBeginDrag still gets its
  // match.
  if (!container || _pages.empty()) {
    _moveStarted = false;
    onChangeEnded.Invoke(_page);
    return;
  }
  const float moved = data.position.x - _dragStart.x;
  // A swipe counts from `_page`, not from where the content lies: 80 pixels to the left in 0.2
  // seconds on page 1 asks for page 2. On the last page Glide clamps the number and the content
  // returns.
  const bool swipe =
      Time::UnscaledNow() - _dragStartTime <= swipeTime && std::abs(moved) >= swipeDistance;
  // A swipe to the left brings the next page in.
  Glide(swipe ? _page + (moved < 0 ? 1 : -1) : PageForPosition(container->LocalPosition()));
}

void PageSnapView::OnDisable() {
  const Ref<RectTransform> container = Container();
  if (_dragging) {
    _dragging = false;
    // Glide only chooses the page and sets `_gliding`; the branch below then puts the content
    // there without waiting for a frame.
    if (container && !_pages.empty()) Glide(PageForPosition(container->LocalPosition()));
  }
  if (_gliding) {
    SetPositionForCurrentPage();
  } else if (_moveStarted) {
    _moveStarted = false;
    onChangeEnded.Invoke(_page);
  }
}

void PageSnapView::OnLateUpdate() {
  if (_gliding && !_dragging) {
    const Ref<RectTransform> container = Container();
    if (!container) {
      _gliding = false;
    } else {
      _scroll->StopMovement();
      Vector3 position = container->LocalPosition();
      const float goal = PositionForPage(_target, position).x;
      // At speed 7.5 and a frame of 1/60 second the share is 0.125, so 400 units from the goal the
      // content moves 50. The limit of 1 keeps a long frame from overshooting.
      const float share = std::clamp(Time::UnscaledDelta() * transitionSpeed, 0.f, 1.f);
      position.x += (goal - position.x) * share;
      // The steps shrink with the distance, so the last half unit is closed in one go. A position
      // that is not finite also counts as arrived, which ends the glide.
      const bool arrived = std::abs(goal - position.x) < kArrived || !std::isfinite(position.x);
      if (arrived) position.x = goal;
      container->SetLocalPosition(position);
      if (arrived) {
        _gliding = false;
        _moveStarted = false;
        onChangeEnded.Invoke(_page);
      }
    }
  }
  UpdateVisiblePages();
}

}  // namespace engine
