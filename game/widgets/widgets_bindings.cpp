/*
 * Registers the widget classes under the names by which scenes and scripts know them. Each
 * Describe lists one class's fields, properties and methods, and DescribeWidgets runs them all. A
 * class names its base as the second template argument, so shared members are listed once, with
 * the base. The registered strings stand apart from the C++ identifiers: renaming a member in C++
 * leaves its string as it is, while changing a string breaks the scenes or scripts that use it.
 */
#include "game/widgets/collapse_list.h"
#include "game/widgets/full_width_switcher.h"
#include "game/widgets/list_culling.h"
#include "game/widgets/paged_screens.h"
#include "game/widgets/scroll_rect_extend.h"
#include "game/widgets/scroll_snap_helper.h"
#include "platform/base/types/registry.h"

namespace Game {

// The two Lua function fields and the page handlers are left out on purpose of use: scripts set
// the functions through RegOnTransitionChanged and RegOnPageChanged, which also release the one
// being replaced.
void ScrollSnapHelper::Describe(base::Registry& types) {
  using T = ScrollSnapHelper;
  // Names lists the parameters of the method just before it, in order, and need not match the C++
  // ones: AddChild's first is `go` in the code and "object" here. The braces after a method
  // pointer give defaults for its last parameters, so ChangePage(page) passes an empty
  // onPageNotChange, and a call for the current page then does nothing.
  types.Class<T, engine::Behaviour>("Game.ScrollSnapHelper")
      .Field("_scrollSnap", &T::_scrollSnap)
      .Field("_scrollRect", &T::_scrollRect)
      .Method("AddChild", &T::AddChild)
      .Names("object, worldPositionStays")
      .Method("AddChildAt", &T::AddChildAt)
      .Names("object, index, worldPositionStays")
      .Method("MoveChildToIndex", &T::MoveChildToIndex)
      .Names("go, index")
      .Method("RefreshScrollSnap", &T::RefreshScrollSnap)
      .Method("RemoveChild", &T::RemoveChild)
      .Names("index")
      .Method("RegOnTransitionChanged", &T::RegOnTransitionChanged)
      .Names("func: fun(transitioning: boolean)")
      .Method("RegOnPageChanged", &T::RegOnPageChanged)
      .Names("func: fun(page: integer)")
      .Method("IsSettled", &T::IsSettled)
      .Method("GetCurrentPage", &T::GetCurrentPage)
      .Method("NextScreen", &T::NextScreen)
      .Method("PreviousScreen", &T::PreviousScreen)
      .Method("ChangePage", &T::ChangePage, {base::Value()})
      .Names("page, onPageNotChange: fun()")
      .Method("ForceChangePage", &T::ForceChangePage)
      .Names("page")
      .Method("GetChildObjects", &T::GetChildObjects)
      .Method("GetPageCount", &T::GetPageCount)
      .Method("ChangePageDirectly", &T::ChangePageDirectly)
      .Names("page")
      .Method("GetPageForPosition", &T::GetPageForPosition)
      .Names("pos")
      .Method("GetPositionForPage", &T::GetPositionForPage)
      .Names("page");
}

// The scripts reach its drag functions through the home screen's helper only.
void DescribeScrollRectExtend(base::Registry& types) {
  using T = ScrollRectExtend;  // described so that scenes can add it by name
  // Its two function fields and its drag overrides are not listed, so a script sees just what the
  // base scroll view offers.
  types.Class<T, engine::ScrollRect>("Game.ScrollRectExtend");
}

// The tuning values and object references are plain fields, open to scenes and scripts alike,
// while state that the class computes goes through accessors.
void FullWidthSwitcher::Describe(base::Registry& types) {
  using T = FullWidthSwitcher;
  // logicalNormalizedPosition has a getter and a setter, so assigning it runs the class's own
  // code; isDragging and isJumping have a getter alone and can only be read. GetFinalCharNumber is
  // registered as static and takes no instance. The pointer handlers are listed too, which lets a
  // script pass on events that it received elsewhere.
  types.Class<T, engine::Behaviour>("Game.FullWidthSwitcher")
      .Field("reference", &T::reference)
      .Field("obj1", &T::obj1)
      .Field("obj2", &T::obj2)
      .Field("obj3", &T::obj3)
      .Field("elasticity", &T::elasticity)
      .Field("inertia", &T::inertia)
      .Field("decelerationRate", &T::decelerationRate)
      .Field("scrollSensitivity", &T::scrollSensitivity)
      .Field("enableFastSwipe", &T::enableFastSwipe)
      .Field("fastSwipeThreshold", &T::fastSwipeThreshold)
      .Field("progressNum", &T::progressNum)
      .Field("prevBtn", &T::prevBtn)
      .Field("nextBtn", &T::nextBtn)
      .Field("currCount", &T::currCount)
      .Property("logicalNormalizedPosition", &T::GetLogicalNormalizedPosition,
                &T::SetLogicalNormalizedPosition)
      .Property("isDragging", &T::IsDragging)
      .Property("isJumping", &T::IsJumping)
      .Method("Setup", &T::Setup)
      .Names("totalCount, originCount")
      .Method("RegRequestItemContentUpdate", &T::RegRequestItemContentUpdate)
      .Names("func: fun(item: integer, count: integer)")
      .Method("RegRequestAllContentUpdate", &T::RegRequestAllContentUpdate)
      .Names("func: fun(count: integer)")
      .Method("NextItem", &T::NextItem)
      .Method("PrevItem", &T::PrevItem)
      .Method("JumpToIndex", &T::JumpToIndex)
      .Names("index")
      .Method("ConvertCountToLogicalNormalizedPosition",
              &T::ConvertCountToLogicalNormalizedPosition)
      .Names("count")
      .Static("GetFinalCharNumber", &T::GetFinalCharNumber)
      .Names("objName")
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data")
      .Method("OnScroll", &T::OnScroll)
      .Names("data");
}

// Base of both the list view and the node, which therefore offer `children` and RegChildNode
// without listing them again.
void CollapseNodeContainer::Describe(base::Registry& types) {
  using T = CollapseNodeContainer;
  types.Class<T, engine::Behaviour>("Game.CollapseNodeContainer")
      .Field("children", &T::children)
      .Method("RegChildNode", &T::RegChildNode)
      .Names("go, button, container");
}

void CollapseListView::Describe(base::Registry& types) {
  using T = CollapseListView;
  // The single default fills the last parameter, so FocusToNode(3) means node 3 with `immediate`
  // false. OnNodeClickEventEnd still needs both `node` and `expanded`.
  types.Class<T, CollapseNodeContainer>("Game.CollapseListView")
      .Field("elasticity", &T::elasticity)
      .Field("axis", &T::axis)
      .Field("focusOnExpand", &T::focusOnExpand)
      .Field("uniqueExpand", &T::uniqueExpand)
      .Field("adjustPadding", &T::adjustPadding)
      .Method("OnNodeClickEventEnd", &T::OnNodeClickEventEnd, {false})
      .Names("node, expanded, immediate")
      .Method("CollapseOther", &T::CollapseOther)
      .Method("GetCurrNodeLeftTopCorner", &T::GetCurrNodeLeftTopCorner)
      .Names("isWorld")
      .Method("FocusToCurrNode", &T::FocusToCurrNode, {false})
      .Names("immediate")
      .Method("FocusToNode", &T::FocusToNode, {false})
      .Names("nodeIndex, immediate");
}

void CollapseNode::Describe(base::Registry& types) {
  using T = CollapseNode;
  // Callback gives the signature of the function field just before it; both status fields take one
  // boolean. `expanded` has no setter, so a script changes the state through Expand, Collapse and
  // their All forms instead of by assignment.
  types.Class<T, CollapseNodeContainer>("Game.CollapseNode")
      .Field("rootCtrl", &T::rootCtrl)
      .Field("parent", &T::parent)
      .Field("button", &T::button)
      .Field("container", &T::container)
      .Field("startSize", &T::startSize)
      .Field("endSize", &T::endSize)
      .Field("beforeStatusChange", &T::beforeStatusChange)
      .Callback("expanding: boolean")
      .Field("afterStatusChanged", &T::afterStatusChanged)
      .Callback("expanded: boolean")
      .Property("expanded", &T::IsExpanded)
      .Method("InitLayoutElement", &T::InitLayoutElement)
      .Method("Expand", &T::Expand, {false})
      .Names("immediate")
      .Method("ExpandAll", &T::ExpandAll)
      .Method("Collapse", &T::Collapse)
      .Method("CollapseAll", &T::CollapseAll);
}

void GameplayHelper::Describe(base::Registry& types) {
  using T = GameplayHelper;
  // ScrollSnapHelper's RefreshScrollSnap is not virtual, so the inherited entry would run the base
  // version even on this class. Listing the same name here is what takes a script's call to this
  // class's own.
  types.Class<T, ScrollSnapHelper>("Game.GameplayHelper")
      .Field("_pageScale", &T::_pageScale)
      .Field("_pointArea", &T::_pointArea)
      .Field("_selected", &T::_selected)
      .Field("_unselected", &T::_unselected)
      // Hides the base's: a carousel's refresh also redoes its panels and dots.
      .Method("RefreshScrollSnap", &T::RefreshScrollSnap);
}

void HomeScreenHelper::Describe(base::Registry& types) {
  using T = HomeScreenHelper;
  // `direction` is read through a lambda that returns its value, with no setter, so scripts can
  // look at it but not change it. The three Reg methods take Lua functions: the bar's receives a
  // number, the drag ones nothing.
  types.Class<T, ScrollSnapHelper>("Game.HomeScreenHelper")
      .Field("_tabGroup", &T::_tabGroup)
      .Field("_tabBar", &T::_tabBar)
      .Property("direction", [](T& self) { return self.direction; })
      .Method("ChangePageDirectly", &T::ChangePageDirectly)
      .Names("page")
      .Method("SetNormalTabWidth", &T::SetNormalTabWidth)
      .Names("value")
      .Method("RegBarHideFunc", &T::RegBarHideFunc)
      .Names("updateBarPosY: fun(x: number)")
      .Method("RegBeginDrag", &T::RegBeginDrag)
      .Names("handler: fun()")
      .Method("RegEndDrag", &T::RegEndDrag)
      .Names("handler: fun()");
}

// Described for the scenes that carry them; the scripts have no call for them.
void PassMainHelper::Describe(base::Registry& types) {
  using T = PassMainHelper;
  // Fields only: they make the references and measures settable from a scene, under exactly these
  // strings.
  types.Class<T, engine::Behaviour>("Game.PassMainHelper")
      .Field("_viewport", &T::_viewport)
      .Field("_content", &T::_content)
      .Field("_scrollRect", &T::_scrollRect)
      .Field("_threshold", &T::_threshold)
      .Field("_normalItemH", &T::_normalItemH)
      .Field("_extraItemH", &T::_extraItemH)
      .Field("_distanceTolerance", &T::_distanceTolerance);
}

void PrivilegePageHelper::Describe(base::Registry& types) {
  using T = PrivilegePageHelper;
  // _itemH and _distance are this class's own measures; the three references have the same names
  // as in PassMainHelper, but the two classes share no base that could list them once.
  types.Class<T, engine::Behaviour>("Game.PrivilegePageHelper")
      .Field("_viewport", &T::_viewport)
      .Field("_content", &T::_content)
      .Field("_scrollRect", &T::_scrollRect)
      .Field("_itemH", &T::_itemH)
      .Field("_distance", &T::_distance);
}

// Bases come before the classes built on them: ScrollSnapHelper before GameplayHelper and
// HomeScreenHelper, CollapseNodeContainer before CollapseListView and CollapseNode. A new widget
// belongs after its base, and without a line here its Describe is not run by this function.
void DescribeWidgets(base::Registry& types) {
  DescribeScrollRectExtend(types);
  ScrollSnapHelper::Describe(types);
  FullWidthSwitcher::Describe(types);
  CollapseNodeContainer::Describe(types);
  CollapseListView::Describe(types);
  CollapseNode::Describe(types);
  GameplayHelper::Describe(types);
  HomeScreenHelper::Describe(types);
  PassMainHelper::Describe(types);
  PrivilegePageHelper::Describe(types);
}

}  // namespace Game
