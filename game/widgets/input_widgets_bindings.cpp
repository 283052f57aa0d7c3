/*
 * Registers the input widgets with the type registry, which gives each class a script name, its
 * base class and the members that scripts may use. One function describes each group of widgets,
 * and DescribeInputWidgets at the end includes them all. Within a chain, a call to Names or
 * Callback belongs to the member registered just before it, so the two must be moved together. The
 * names are plain strings that the compiler does not check against the C++ signatures.
 */
#include "game/widgets/widgets.h"

#include "game/widgets/dropdown_extensions.h"
#include "game/widgets/extend_text.h"
#include "game/widgets/gesture_listener.h"
#include "game/widgets/input_buttons.h"
#include "game/widgets/lobby_map_helper.h"
#include "game/widgets/rank_scroll.h"
#include "game/widgets/rect_size_constraint.h"
#include "platform/base/types/registry.h"

namespace Game {
namespace {

// Covers the text widget and the helpers that follow a rectangle's size. The short aliases used
// here and below are local to their function, which is why the same letter can stand for another
// class in the next one.
void DescribeTextAndSizes(base::Registry& types) {
  using T = ExtendText;
  // Member pointers are given by bare name, so adding an overload to one of these methods would
  // make its line ambiguous until a cast picks one.
  types.Class<T, engine::Text>("Game.ExtendText")
      .Field("useSuffix", &T::useSuffix)
      .Method("StringEllipsis", &T::StringEllipsis)
      .Names("text, suffix")
      .Method("GetTextLength", &T::GetTextLength)
      .Names("text")
      .Method("StripLength", &T::StripLength)
      .Names("text, width");
  // Adds no members of its own; the entry ties the script name to the class and its base.
  types.Class<ContentSizeFitterEx, engine::ContentSizeFitter>("Game.ContentSizeFitterEx");
  // Scripts call this AddListener, while the C++ method is AddLuaListener. The text after the
  // colon gives the type of the handler and of its argument.
  types.Class<RectTransChangeNotifier, engine::Behaviour>("Game.RectTransChangeNotifier")
      .Method("AddListener", &RectTransChangeNotifier::AddLuaListener)
      .Names("handler: fun(rect: Engine.RectTransform)");
  using C = RectSizeConstraint;
  types.Class<C, engine::Behaviour>("Game.RectSizeConstraint")
      .Field("_target", &C::_target)
      .Field("padding", &C::padding)
      .Method("OnNotify", &C::OnNotify)
      .Names("rect");
}

// Covers the buttons and drag listeners. The pointer handlers are registered as well, so a script
// can call them with event data just as the event system does.
void DescribeInputs(base::Registry& types) {
  using D = DoubleClickButton;
  // The listener list m_OnDoubleClick appears to scripts as onDoubleClick. AddDBClickEvent is the
  // way in for a plain function, which takes no arguments.
  types.Class<D, engine::Selectable>("Game.DoubleClickButton")
      .Field("onDoubleClick", &D::m_OnDoubleClick)
      .Method("AddDBClickEvent", &D::AddDBClickEvent)
      .Names("eventFunc: fun()")
      .Method("OnPointerClick", &D::OnPointerClick)
      .Names("data");
  using H = HoldableButton;
  // The two listener lists and the two Reg methods are separate routes: a list takes many
  // listeners, while a Reg method fills a single slot and a later call replaces the function in
  // it. GetButtonState has no Names because it takes no arguments.
  types.Class<H, engine::Button>("Game.HoldableButton")
      .Field("holdSeconds", &H::holdSeconds)
      .Field("onNormalClick", &H::onNormalClick)
      .Field("onHold", &H::onHold)
      .Method("GetButtonState", &H::GetButtonState)
      .Method("OnPointerDown", &H::OnPointerDown)
      .Names("data")
      .Method("OnPointerUp", &H::OnPointerUp)
      .Names("data")
      .Method("RegLuaOnNormalClickEvent", &H::RegLuaOnNormalClickEvent)
      .Names("func: fun()")
      .Method("RegLuaOnHoldEvent", &H::RegLuaOnHoldEvent)
      .Names("func: fun()");

  // Each script name is paired with its enumerator by hand, so a kind added to the C++ enum needs
  // a line here too.
  types.Enum<GestureType>("Game.GestureType", {{"begin_drag", GestureType::begin_drag},
                                               {"drag", GestureType::drag},
                                               {"end_drag", GestureType::end_drag},
                                               {"left", GestureType::left},
                                               {"right", GestureType::right},
                                               {"up", GestureType::up},
                                               {"down", GestureType::down}});
  using G = GestureListener;
  // Held in a variable, unlike the other classes, because the loop below goes on adding methods to
  // the same entry.
  auto gestures = types.Class<G, engine::Behaviour>("Game.GestureListener");
  gestures.Field("AngleHorizontal", &G::AngleHorizontal)
      .Field("AngleVertical", &G::AngleVertical)
      .Field("TimeLimit", &G::TimeLimit)
      .Method("OnBeginDrag", &G::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &G::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &G::OnEndDrag)
      .Names("data");
  // The drags hear where the pointer is; the swipes, which end a drag, hear nothing more.
  constexpr const char* kDragHandler = "handler: fun(x: number, y: number)";
  // Matches the empty argument list with which OnEndDrag raises the swipes.
  constexpr const char* kSwipeHandler = "handler: fun()";
  // One row for each gesture kind: the script names of its add and remove methods, the kind itself
  // and the handler's signature.
  struct Kind {
    const char *add, *remove;
    GestureType type;
    const char* handler;
  };
  // The table spares fourteen near-equal methods in the class: seven kinds with an add and a
  // remove each. A new kind needs only a new row to get both.
  const Kind kinds[] = {
      {"AddBeginDragListener", "RemoveBeginDragListener", GestureType::begin_drag, kDragHandler},
      {"AddDragListener", "RemoveDragListener", GestureType::drag, kDragHandler},
      {"AddEndDragListener", "RemoveEndDragListener", GestureType::end_drag, kDragHandler},
      {"AddLeftListener", "RemoveLeftListener", GestureType::left, kSwipeHandler},
      {"AddRightListener", "RemoveRightListener", GestureType::right, kSwipeHandler},
      {"AddUpListener", "RemoveUpListener", GestureType::up, kSwipeHandler},
      {"AddDownListener", "RemoveDownListener", GestureType::down, kSwipeHandler}};
  for (const Kind& kind : kinds) {
    // Copied so that the lambdas can capture the kind by value. They are called long after the
    // loop and its table are gone, and a reference to the row would dangle.
    const GestureType type = kind.type;
    gestures
        .Method(kind.add, [type](G& self, const base::Function& f) { self.AddListener(type, f); })
        .Names(kind.handler);
    // Removal compares functions for equality, so a script must pass the function it added; a new
    // closure with the same body removes nothing.
    gestures
        .Method(kind.remove,
                [type](G& self, const base::Function& f) { self.RemoveListener(type, f); })
        .Names(kind.handler);
  }

  using N = DragEventNotifier;
  // Each Reg method fills one slot, so a second registration for an event replaces the first. All
  // four functions receive the position and then the delta, in the order the notifier passes them.
  types.Class<N, engine::Behaviour>("Game.DragEventNotifier")
      .Method("RegOnInitializePotentialDrag", &N::RegOnInitializePotentialDrag)
      .Names("func: fun(position: Engine.Vector2, delta: Engine.Vector2)")
      .Method("RegOnBeginDrag", &N::RegOnBeginDrag)
      .Names("func: fun(position: Engine.Vector2, delta: Engine.Vector2)")
      .Method("RegOnEndDrag", &N::RegOnEndDrag)
      .Names("func: fun(position: Engine.Vector2, delta: Engine.Vector2)")
      .Method("RegOnDrag", &N::RegOnDrag)
      .Names("func: fun(position: Engine.Vector2, delta: Engine.Vector2)")
      .Method("OnInitializePotentialDrag", &N::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &N::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &N::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &N::OnEndDrag)
      .Names("data");
}

// Covers the dropdowns, the slider and the toggle. Several of their fields hold a function that
// the script assigns, and the Callback text after such a field lists the arguments that function
// receives.
void DescribeControls(base::Registry& types) {
  types.Class<DropdownExtend, engine::Dropdown>("Game.DropdownExtend")
      .Field("arrowShow", &DropdownExtend::arrowShow)
      .Callback("shown: boolean")
      .Method("OnPointerClick", &DropdownExtend::OnPointerClick)
      .Names("data")
      .Method("OnSelect", &DropdownExtend::OnSelect)
      .Names("data");
  using H = DropdownHelper;
  // Options can be added as texts, as images or as both, each through a method of its own name.
  // SetValue takes a key, and afterValueChg is described as receiving an id of any type.
  types.Class<H, engine::Behaviour>("Game.DropdownHelper")
      .Field("afterValueChg", &H::afterValueChg)
      .Callback("id: any")
      .StateField("idxIdDict", &H::idxIdDict)
      .StateField("idIsxDict", &H::idIsxDict)
      .Field("duration", &H::duration)
      .Field("arrow", &H::arrow)
      .Method("GetCurSelect", &H::GetCurSelect)
      .Method("AddOptions", &H::AddOptions)
      .Names("options")
      .Method("AddTxtList", &H::AddTxtList)
      .Names("text")
      .Method("AddImgList", &H::AddImgList)
      .Names("sprites")
      .Method("AddImgOption", &H::AddImgOption)
      .Names("id, texture")
      .Method("AddTxtOption", &H::AddTxtOption)
      .Names("id, text")
      .Method("AddTxtAndImg", &H::AddTxtAndImg)
      .Names("id, txt, texture")
      .Method("ClearOptions", &H::ClearOptions)
      .Method("SetValue", &H::SetValue)
      .Names("key");
  // createItemCallBack is described with a count and the item's scene object, in that order. The
  // empty text after onListDestroy means that its function takes no arguments.
  types.Class<CustomDropDown, engine::Dropdown>("Game.CustomDropDown")
      .Field("createItemCallBack", &CustomDropDown::createItemCallBack)
      .Callback("count: integer, item: Engine.SceneObject")
      .Field("onListDestroy", &CustomDropDown::onListDestroy)
      .Callback("");
  // OnPointerUp is open to scripts beside afterValueChg, whose function takes no arguments and so
  // must read the value from the slider itself.
  types.Class<SlideExtend, engine::Slider>("Game.SlideExtend")
      .Field("afterValueChg", &SlideExtend::afterValueChg)
      .Callback("")
      .Method("OnPointerUp", &SlideExtend::OnPointerUp)
      .Names("data");
  using T = ToggleHelper;
  // Only data fields and one method are added here; what a script needs of the toggle beyond these
  // must come from elsewhere.
  types.Class<T, engine::Behaviour>("Game.ToggleHelper")
      .Field("handler", &T::handler)
      .Field("fill", &T::fill)
      .Field("minPosX", &T::minPosX)
      .Field("maxPosX", &T::maxPosX)
      .Field("duration", &T::duration)
      .Field("handleOnImg", &T::handleOnImg)
      .Field("handleOffImg", &T::handleOffImg)
      .Method("SetToggleIsOnSilently", &T::SetToggleIsOnSilently)
      .Names("on");
}

// Covers the lobby map and the nodes it hides. The enum is registered ahead of the class whose
// type field uses it.
void DescribeMaps(base::Registry& types) {
  types.Enum<LobbyMapHideNodeType>(
      "Game.LobbyMapHideNodeType",
      {{"Self", LobbyMapHideNodeType::Self}, {"Container", LobbyMapHideNodeType::Container}});
  types.Class<LobbyMapHideNode, engine::Behaviour>("Game.LobbyMapHideNode")
      .Field("type", &LobbyMapHideNode::type);
  using M = LobbyMapHelper;
  // Names without a type, such as index, carry only the parameter's name; result and callback also
  // state what the script has to pass. The braces after ScaleBack and FocusOnUnlockPoint hold
  // default values that line up with the last parameters: false for immediate, and 0.0f and false
  // for fitLen and useInOutCurve. Reordering those parameters means changing the braces too.
  types.Class<M, engine::Behaviour>("Game.LobbyMapHelper")
      .Field("minDistance", &M::minDistance)
      .Field("threshold", &M::threshold)
      .Field("viewRect", &M::viewRect)
      .Field("content", &M::content)
      .Field("buildingHideIndexes", &M::buildingHideIndexes)
      .Field("bgs", &M::bgs)
      .Field("lines", &M::lines)
      .Field("unlockPoints", &M::unlockPoints)
      .Field("toHideNodes", &M::toHideNodes)
      .Field("scrollRect", &M::scrollRect)
      .Field("scale", &M::scale)
      .Field("scaleDuration", &M::scaleDuration)
      .Field("focusDuration", &M::focusDuration)
      .Field("betaOptimization", &M::betaOptimization)
      .Method("InitEventPointActivation", &M::InitEventPointActivation)
      .Names("list")
      .Method("GetUnlockPointObjs", &M::GetUnlockPointObjs)
      .Names("result: table")
      .Method("GetUnlockLineObjs", &M::GetUnlockLineObjs)
      .Names("result: table")
      .Method("ScaleBasedOnUnlockPoint", &M::ScaleBasedOnUnlockPoint)
      .Names("type, index")
      .Method("ScaleBack", &M::ScaleBack, {false})
      .Names("callback: fun(), immediate")
      .Method("FocusOnUnlockPoint", &M::FocusOnUnlockPoint, {0.0f, false})
      .Names("callback: fun(), type, index, immediate, customD, duration, fitLen, useInOutCurve")
      .Method("CheckVisibility", &M::CheckVisibility);
}

// Covers the ranking scroller and the virtual list. The drag enum and the arc record are nested in
// the scroller's class, and their script names repeat that nesting with a dot.
void DescribeRankLists(base::Registry& types) {
  using R = RankScrollCtrl;
  types.Enum<R::DragType>("Game.RankScrollCtrl.DragType",
                          {{"OuterUp", R::DragType::OuterUp},
                           {"OuterDown", R::DragType::OuterDown},
                           {"InnerUp", R::DragType::InnerUp},
                           {"InnerDown", R::DragType::InnerDown},
                           {"OriginDown", R::DragType::OriginDown}});
  types.Record<R::RankArcCfg>("Game.RankScrollCtrl.RankArcCfg")
      .Field("obj", &R::RankArcCfg::obj)
      .Field("origin", &R::RankArcCfg::origin)
      .Field("archived", &R::RankArcCfg::archived);
  // dragType is a property read through CurrentDragType, so scripts see the current value without
  // calling a method.
  types.Class<R, engine::Behaviour>("Game.RankScrollCtrl")
      .Field("_outerRect", &R::_outerRect)
      .Field("_innerRect", &R::_innerRect)
      .Field("_tolerance", &R::_tolerance)
      .Field("_toFadeList", &R::_toFadeList)
      .Field("_toMoveList", &R::_toMoveList)
      .Property("dragType", &R::CurrentDragType)
      .Method("ResetScrollIndex", &R::ResetScrollIndex)
      .Method("OnInitializePotentialDrag", &R::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &R::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &R::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &R::OnEndDrag)
      .Names("data");
  using S = StaticVirtualList;
  // The callback is handed over in InitialList together with the objects, margin and total, and is
  // described as receiving the top index as an integer.
  types.Class<S, engine::Behaviour>("Game.StaticVirtualList")
      .StateField("_topInd", &S::_topInd)
      .Method("InitialList", &S::InitialList)
      .Names("objs, margin, total, luaCallback: fun(topIndex: integer)");
}

}  // namespace

// The one function here visible outside, as the others sit in the unnamed namespace. A new group
// has to be included here, or its types stay unknown to scripts.
void DescribeInputWidgets(base::Registry& types) {
  types.Include(DescribeTextAndSizes);
  types.Include(DescribeInputs);
  types.Include(DescribeControls);
  types.Include(DescribeMaps);
  types.Include(DescribeRankLists);
}

}  // namespace Game
