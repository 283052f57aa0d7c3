// Lets the scripts drive a page-snapping scroll view: it hands the view's page events to two Lua
// functions and offers page operations. Its page handlers are virtual, so that screens built on it
// can add to them. Pages count from 0.
#pragma once

#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/ui/page_snap_view.h"

namespace Game {

class ScrollSnapHelper : public engine::Behaviour {
 public:
  base::Ref<engine::PageSnapView> _scrollSnap;  // set in the scene
  base::Ref<engine::ScrollRect> _scrollRect;    // set in the scene: the view of the pages
  base::Function _onTransitionChanged, _onPageChanged;

  void AddChild(const base::Ref<engine::SceneObject>& go, bool worldPositionStays);
  // Puts the object among the pages at child index `index`, from the first page's scroll place.
  void AddChildAt(const base::Ref<engine::SceneObject>& go, int index, bool WorldPositionStays);
  // Only reorders; RefreshScrollSnap lays the new order out.
  void MoveChildToIndex(const base::Ref<engine::SceneObject>& go, int index);
  void RefreshScrollSnap();
  base::Ref<engine::SceneObject> RemoveChild(int index);
  void RegOnTransitionChanged(base::Function func);
  void RegOnPageChanged(base::Function func);
  bool IsSettled() const;
  int GetCurrentPage() const;
  void NextScreen();
  void PreviousScreen();
  // To the current page it only calls `onPageNotChange`.
  void ChangePage(int page, const base::Function& onPageNotChange);
  void ForceChangePage(int page);
  std::vector<base::Ref<engine::SceneObject>> GetChildObjects() const;
  int GetPageCount() const;
  // Without a glide and without transition events.
  virtual void ChangePageDirectly(int page);
  int GetPageForPosition(base::Vector3 pos) const;
  base::Vector3 GetPositionForPage(int page) const;

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnDestroy() override;

  virtual void OnSelectionPageChanged(int page);
  virtual void OnSelectionChangeStart();
  virtual void OnSelectionChangeEnd(int page);

  engine::PageSnapView& Snap() const { return *_scrollSnap; }
};

}  // namespace Game
