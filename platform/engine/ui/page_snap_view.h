// Lays the children of a scroll view's content side by side, one view-wide page each, and brings
// the content to rest on a whole page. When a drag is released it glides to the nearest page, or
// to the next one in the drag's direction after a quick swipe (at most `swipeTime` seconds and at
// least `swipeDistance` screen pixels). A change raises `onChangeStarted` when the content starts
// to move (a drag or a change of page), `onPageChanged` once the new page is chosen and only when
// it differs from the old one, and `onChangeEnded` when the content rests on it. Pages count from
// 0, and every page number that comes in is clamped to the pages there are. It sits on the object
// of the scroll view whose content holds the pages.
#pragma once

#include <vector>

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/scroll_rect.h"

namespace engine {

class PageSnapView : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
 public:
  int startingPage = 0;
  // A release counts as a swipe within this many unscaled seconds of the drag's start.
  float swipeTime = 0.3f;
  // In screen pixels along the pages.
  float swipeDistance = 50;
  // The share of the way left that the content covers per second of a glide, times the frame.
  float transitionSpeed = 7.5f;
  // With an area, only pages that overlap it stay active.
  Ref<RectTransform> maskArea;

  Listeners<int> onPageChanged;
  Listeners<> onChangeStarted;
  Listeners<int> onChangeEnded;

  Ref<ScrollRect> ScrollView() const { return _scroll; }
  // The scroll view's content, which holds the pages.
  Ref<RectTransform> Container() const;
  const std::vector<Ref<SceneObject>>& ChildObjects() const { return _pages; }
  int PageCount() const { return static_cast<int>(_pages.size()); }

  int CurrentPage() const { return _page; }
  // Only the number: nothing moves and nothing is raised.
  void SetCurrentPage(int page) { _page = Clamp(page); }
  // At rest on a page, with no drag and no glide.
  bool IsSettled() const { return !_dragging && !_gliding; }
  // From the start of a drag or glide to the end of the glide.
  bool IsMoveStarted() const { return _moveStarted; }

  // Glides to the page even when it is the current one; the end is raised on arrival.
  void ChangePage(int page);
  // Nothing on the last page, or on the first.
  void NextScreen();
  void PreviousScreen();

  // `position` (the container's local position) with the x that rests on `page`.
  Vector3 PositionForPage(int page, Vector3 position) const;
  // The page whose resting place lies nearest to a local position of the container.
  int PageForPosition(Vector3 position) const;

  // Makes the object the last page, then reads and lays out the pages again.
  void AddChild(const Ref<SceneObject>& object, bool worldPositionStays);
  // Takes the page out of the container and gives its object back.
  Ref<SceneObject> RemoveChild(int index);
  // The pages are the container's children, in their order.
  void ReadPages();
  // Each page as large as the view, in a row from the container's left edge.
  void LayoutPages();
  void UpdateVisiblePages();
  // Rests the content on the current page at once; a glide stops there.
  void SetPositionForCurrentPage();

  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
  void OnStart() override;
  // A drag or glide cut short ends at once on its page, with its events.
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  int Clamp(int page) const;
  float PageWidth() const;
  // The container's local x at which its left edge meets the view's.
  float FirstPageX() const;
  void StartMove();
  void Glide(int page);

  Ref<ScrollRect> _scroll;
  std::vector<Ref<SceneObject>> _pages;
  int _page = 0, _target = 0;
  bool _dragging = false, _gliding = false, _moveStarted = false;
  double _dragStartTime = 0;
  Vector2 _dragStart;
};

}  // namespace engine
