/*
 * Drives RankScrollCtrl and StaticVirtualList on a headless 400 x 400 window. The drag test calls
 * the control's handlers directly with hand-made pointer data; two SpyScroll views record which of
 * them was given the drag, and frames are then run so that the header follows the outer view. The
 * list test fills a long content from a small pool of objects, once through Lua and once from C++,
 * and reads back which entry is on top. Both use the fixture's MakeView, which lets scroll
 * positions be set by hand without momentum moving them on.
 */
#include "game/widgets/rank_scroll.h"
#include "game/game.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_data.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace engine;
using Game::RankScrollCtrl, Game::StaticVirtualList;
using Type = RankScrollCtrl::DragType;

namespace {

// Notes the drag events that reach it.
struct SpyScroll : ScrollRect {
  // Each call appends its word and a space, so one string comparison checks which handlers ran,
  // how often and in what order. The base handler still runs, so the view really scrolls.
  std::string heard;
  void OnBeginDrag(PointerEventData& data) override {
    heard += "begin ";
    ScrollRect::OnBeginDrag(data);
  }
  void OnDrag(PointerEventData& data) override {
    heard += "drag ";
    ScrollRect::OnDrag(data);
  }
  void OnEndDrag(PointerEventData& data) override {
    heard += "end ";
    ScrollRect::OnEndDrag(data);
  }
};

class RankScrollTest : public ProcessTest {
 protected:
  // GoogleTest calls this once before the suite's first test, so the game's types are registered
  // before a fixture is built.
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  RankScrollTest() {
    Global<Window>().Open({.width = 400, .height = 400, .headless = true});
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
  }
  // A view of 300 x 400 over a content of 300 x `height`.
  template <class T>
  Ref<T> MakeView(const std::string& name, float height) {
    auto object = SceneObject::Create(name, &canvas->GetTransform());
    auto rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta({300, 400});
    auto view = object->AddComponent<T>();
    view->horizontal = false;
    view->inertia = false;
    view->movementType = ScrollRect::MovementType::Clamped;
    view->viewport = rect;
    auto content =
        SceneObject::Create("Content", &object->GetTransform())->AddComponent<RectTransform>();
    // The content is stretched across the view's top edge and hangs from it: a width delta of 0
    // gives the view's 300, and a greater height grows downwards. A content of 800 in the 400 high
    // view can therefore scroll by 400.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
    view->content = content;
    return view;
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }

  Ref<Canvas> canvas;
  Ref<Framework::LuaManager> lua;
};

TEST_F(RankScrollTest, TheDragGoesToTheViewThatCanTakeItAndHeaderElementsFollowTheOuterView) {
  auto outer = MakeView<SpyScroll>("Outer", 800);
  auto inner = MakeView<SpyScroll>("Inner", 2000);
  auto header = SceneObject::Create("Header", &canvas->GetTransform());
  auto image = header->AddComponent<Image>();
  auto holder = SceneObject::Create("Ctrl");
  // The holder stays inactive until the views and both lists are set, so the control never wakes
  // up half configured.
  holder->SetActive(false);
  auto ctrl = holder->AddComponent<RankScrollCtrl>();
  ctrl->_outerRect = outer;
  ctrl->_innerRect = inner;
  // The pairs are the values at the outer view's top and bottom: alpha goes from 1 to 0 and y from
  // 10 to 110.
  ctrl->_toFadeList = {{header, 1, 0}};
  ctrl->_toMoveList = {{header, 10, 110}};
  holder->SetActive(true);
  Frames();
  ctrl->ResetScrollIndex();
  EXPECT_EQ(image->GetRectTransform().AnchoredPosition().y, 10);

  // Both at their tops, a finger going down: the inner view takes it.
  PointerEventData data;
  // A negative y is a finger going down, which pulls the content towards its top.
  data.delta = {0, -5};
  inner->SetVerticalNormalizedPosition(1);
  outer->SetVerticalNormalizedPosition(1);
  ctrl->OnBeginDrag(data);
  EXPECT_EQ(ctrl->CurrentDragType(), Type::OriginDown);
  EXPECT_EQ(outer->heard, "end ");
  // The inner view hears a begin twice within the one call, while the outer view's drag is ended.
  EXPECT_EQ(inner->heard, "begin begin ");
  // The outer view part way down, a finger going up: the outer view takes it over.
  outer->heard = inner->heard = "";
  outer->SetVerticalNormalizedPosition(0.25f);
  data.delta = {0, 5};
  ctrl->OnDrag(data);
  EXPECT_EQ(ctrl->CurrentDragType(), Type::OuterUp);
  EXPECT_EQ(inner->heard, "end ");
  EXPECT_EQ(outer->heard, "begin drag ");
  // Between the same owner's two directions the drag is handed on again.
  outer->heard = inner->heard = "";
  // The outer view keeps the drag, yet the change of direction still sends an end to the inner
  // view and a new begin to the outer one.
  inner->SetVerticalNormalizedPosition(1);
  data.delta = {0, -5};
  ctrl->OnDrag(data);
  EXPECT_EQ(ctrl->CurrentDragType(), Type::OuterDown);
  EXPECT_EQ(inner->heard, "end ");
  EXPECT_EQ(outer->heard, "begin drag ");

  outer->SetVerticalNormalizedPosition(0.25f);
  Frames();
  // The position is 1 at the top and 0 at the bottom, so it is turned round first. It is read back
  // after the frame rather than assumed; at 0.25 the share is 0.75, giving an alpha of 0.25 and a
  // y of 85.
  const float percent = 1 - outer->VerticalNormalizedPosition();
  EXPECT_NEAR(image->GetColor().a, 1 - percent, 1e-5);
  EXPECT_NEAR(image->GetRectTransform().AnchoredPosition().y, 10 + 100 * percent, 1e-3);
  ctrl->OnEndDrag(data);
  // The y of the last followed position is kept. If the header still followed, moving the outer
  // view to its top would bring it back to 10.
  const float y = image->GetRectTransform().AnchoredPosition().y;
  outer->SetVerticalNormalizedPosition(1);
  Frames();
  EXPECT_EQ(image->GetRectTransform().AnchoredPosition().y, y);  // not after the drag
}

TEST_F(RankScrollTest, AFixedPoolShowsTheEntriesFromTheTopOne) {
  auto view = MakeView<ScrollRect>("Ranks", 0);
  lua->State()->Globals().Set(Value("list"),
                              Value(view->Owner().AddComponent<StaticVirtualList>()));
  lua->State()->Globals().Set(Value("view"), Value(view));
  lua->State()->DoString(R"(
    heard = ""
    local pool = {}
    for i = 1, 8 do
      local item = Engine.SceneObject.New("Item" .. i)
      item:AddComponent(Engine.RectTransform).sizeDelta = Engine.Vector2.New(300, 50)
      pool[i] = item
    end
    list:InitialList(pool, 10, 100, function(top) heard = heard .. top .. " " end)
  )");
  // Each entry takes 50 plus a gap of 10, and the last one has no gap after it: 6000 - 10 = 5990.
  EXPECT_EQ(view->content->GetRect().height, 60 * 100 - 10);
  EXPECT_EQ(view->content->ChildCount(), 8);
  Frames();
  view->SetVerticalNormalizedPosition(0);
  Frames();
  // Scrolled to the end, the view starts 5990 - 400 = 5590 down, which is inside entry 93. The top
  // stops at 100 - 8 = 92, so that the eight objects cover entries 92 to 99.
  EXPECT_EQ(lua->State()->DoString("return list._topInd").ToString(), "92")
      << view->VerticalNormalizedPosition();
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(view->content->Child(i).Owner().IsActive());
  EXPECT_EQ(static_cast<RectTransform&>(view->content->Child(7)).AnchoredPosition().y, -60 * 99);
  view->SetVerticalNormalizedPosition(1);
  Frames();
  // The callback hears changes of the top entry; the first layout at entry 0 is not announced.
  EXPECT_EQ(lua->State()->DoString("return heard").ToString(), "92 0 ");

  // More objects than entries: the top stays 0 and the layout is never redone.
  auto small = MakeView<ScrollRect>("Few", 0);
  auto few = small->Owner().AddComponent<StaticVirtualList>();
  std::vector<Ref<SceneObject>> pool;
  for (int i = 0; i < 5; ++i) {
    pool.push_back(SceneObject::Create("Row"));
    pool.back()->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
  }
  // Three entries of 50 are shorter than the 400 high view, and the fifth object, which has no
  // entry to show, stays active.
  few->InitialList(pool, 0, 3, nullptr);
  Frames();
  small->SetVerticalNormalizedPosition(0);
  Frames();
  EXPECT_EQ(few->_topInd, 0);
  EXPECT_TRUE(pool[4]->IsActive());
}

}  // namespace
