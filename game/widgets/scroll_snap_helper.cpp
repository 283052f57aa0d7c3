/*
 * Passes calls and events between the scripts and a page-snapping view. Calls go through Snap,
 * which dereferences _scrollSnap unchecked, so the view has to be set before any page operation.
 * Events come back through the handlers subscribed in OnWake, which call the two registered Lua
 * functions. Operations that alter the child order need RefreshScrollSnap afterwards; AddChildAt
 * runs it itself, MoveChildToIndex leaves it to the caller.
 */
#include "game/widgets/scroll_snap_helper.h"

#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using Framework::LuaFunctionHelper;

namespace {

// Registering the function already held must not dispose of it, since it stays in use; a different
// one releases the old. An empty func just clears the slot.
void Replace(base::Function& held, base::Function func) {
  if (held && !(held == func)) LuaFunctionHelper::Dispose(held);
  held = std::move(func);
}

}  // namespace

void ScrollSnapHelper::OnWake() {
  if (!_scrollSnap) return;
  // The view lives on as long as the helper or longer; the handles keep either from calling a
  // destroyed one.
  _scrollSnap->onPageChanged.Add(base::Bind(this, &ScrollSnapHelper::OnSelectionPageChanged));
  _scrollSnap->onChangeStarted.Add(base::Bind(this, &ScrollSnapHelper::OnSelectionChangeStart));
  _scrollSnap->onChangeEnded.Add(base::Bind(this, &ScrollSnapHelper::OnSelectionChangeEnd));
}

void ScrollSnapHelper::OnDestroy() {
  LuaFunctionHelper::Dispose(_onTransitionChanged);
  LuaFunctionHelper::Dispose(_onPageChanged);
}

void ScrollSnapHelper::OnSelectionPageChanged(int page) {
  LuaFunctionHelper::Call(_onPageChanged, page);
}

// The start and end of a page change share one Lua function, told apart by its argument: true
// here, false at the end.
void ScrollSnapHelper::OnSelectionChangeStart() {
  LuaFunctionHelper::Call(_onTransitionChanged, true);
}

void ScrollSnapHelper::OnSelectionChangeEnd(int /*page*/) {
  LuaFunctionHelper::Call(_onTransitionChanged, false);
}

void ScrollSnapHelper::AddChild(const base::Ref<engine::SceneObject>& go, bool worldPositionStays) {
  Snap().AddChild(go, worldPositionStays);
}

void ScrollSnapHelper::AddChildAt(const base::Ref<engine::SceneObject>& go, int index,
                                  bool WorldPositionStays) {
  if (const auto view = Snap().ScrollView()) view->SetHorizontalNormalizedPosition(0);
  const base::Ref<engine::RectTransform> container = Snap().Container();
  engine::Transform& page = go->GetTransform();
  page.SetParent(base::Ref<engine::Transform>(&*container), WorldPositionStays);
  // The index counts among the new parent's children, so it can only be set after SetParent.
  page.SetSiblingIndex(index);
  RefreshScrollSnap();
}

void ScrollSnapHelper::MoveChildToIndex(const base::Ref<engine::SceneObject>& go, int index) {
  engine::Transform& page = go->GetTransform();
  const base::Ref<engine::Transform> parent = page.Parent();
  // Without this check an object from elsewhere would be reordered among its own siblings, leaving
  // the pages as they were.
  if (!parent || parent.Get() != Snap().Container().Get()) {
    Debug::LogError(
        "In function 'MoveChildToIndex': the game object given by user isn't one child of this "
        "scroll snap!");
    return;
  }
  page.SetSiblingIndex(index);
}

// The order matters: the pages are read from the children first, as the layout, the visible set
// and the final position all depend on that list.
void ScrollSnapHelper::RefreshScrollSnap() {
  engine::PageSnapView& snap = Snap();
  snap.ReadPages();
  snap.LayoutPages();
  snap.UpdateVisiblePages();
  snap.SetPositionForCurrentPage();
}

base::Ref<engine::SceneObject> ScrollSnapHelper::RemoveChild(int index) {
  return Snap().RemoveChild(index);
}

void ScrollSnapHelper::RegOnTransitionChanged(base::Function func) {
  Replace(_onTransitionChanged, std::move(func));
}

void ScrollSnapHelper::RegOnPageChanged(base::Function func) {
  Replace(_onPageChanged, std::move(func));
}

bool ScrollSnapHelper::IsSettled() const { return Snap().IsSettled(); }
int ScrollSnapHelper::GetCurrentPage() const { return Snap().CurrentPage(); }
void ScrollSnapHelper::NextScreen() { Snap().NextScreen(); }
void ScrollSnapHelper::PreviousScreen() { Snap().PreviousScreen(); }

// The callback lets a script that waits for a page event go on when the page is already the
// current one.
void ScrollSnapHelper::ChangePage(int page, const base::Function& onPageNotChange) {
  if (page != Snap().CurrentPage()) {
    Snap().ChangePage(page);
  } else if (onPageNotChange) {
    LuaFunctionHelper::Call(onPageNotChange);
  }
}

// Skips the comparison with the current page that ChangePage makes.
void ScrollSnapHelper::ForceChangePage(int page) { Snap().ChangePage(page); }

std::vector<base::Ref<engine::SceneObject>> ScrollSnapHelper::GetChildObjects() const {
  return Snap().ChildObjects();
}

int ScrollSnapHelper::GetPageCount() const { return Snap().PageCount(); }

void ScrollSnapHelper::ChangePageDirectly(int page) {
  engine::PageSnapView& snap = Snap();
  if (page == snap.CurrentPage()) return;
  // Moves the content itself instead of asking the view to change page, then records the page so
  // that CurrentPage agrees with what is shown.
  engine::RectTransform& content = *_scrollRect->content;
  content.SetLocalPosition(snap.PositionForPage(page, content.LocalPosition()));
  snap.SetCurrentPage(page);
}

int ScrollSnapHelper::GetPageForPosition(base::Vector3 pos) const {
  return Snap().PageForPosition(pos);
}

base::Vector3 ScrollSnapHelper::GetPositionForPage(int page) const {
  return Snap().PositionForPage(page, {});
}

}  // namespace Game
