/*
 * Runs ScrollSnapHelper over a real scroll view with three pages, mostly through Lua, as game
 * scripts would use it. Mouse input or a page command starts a change, frames run until the
 * PageSnapView has settled, and the callbacks registered in the fixture write what they hear into
 * one Lua string. Comparing that string checks the order as well as the number of events. Further
 * tests change the set of pages and check when the drag-reporting view calls its functions.
 */
#include "game/widgets/scroll_snap_helper.h"

#include "game/game.h"
#include "game/widgets/scroll_rect_extend.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace engine;
using base::Value;

namespace {

// A 200 x 100 screen that a sideways drag-reporting view fills, over three snapped pages, with the
// helper on it as `helper` in Lua and the scripts' calls gathered in `heard`.
class ScrollSnapHelperTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  ScrollSnapHelperTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Global<Window>().Open({.width = 200, .height = 100, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    // The mouse starts outside the window, so it is over no page until a drag begins.
    Input::MoveMouse({-1, -1});
    auto view = SceneObject::Create("View", &root->GetTransform());
    // The view is activated after the helper has its references and the pages exist.
    view->SetActive(false);
    RectTransform& rect = view->AddComponent<Image>()->GetRectTransform();
    // Anchors at opposite corners with a size delta of 0 make the view fill the canvas.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    scroll = view->AddComponent<Game::ScrollRectExtend>();
    scroll->vertical = false;
    scroll->content =
        SceneObject::Create("Content", &view->GetTransform())->AddComponent<RectTransform>();
    for (int i = 0; i < 3; ++i) {
      SceneObject::Create("Page" + std::to_string(i), &scroll->content->GetTransform())
          ->AddComponent<Image>();
    }
    snap = view->AddComponent<PageSnapView>();
    helper = view->AddComponent<Game::ScrollSnapHelper>();
    helper->_scrollSnap = snap;
    helper->_scrollRect = scroll;
    view->SetActive(true);
    lua->State()->Globals().Set(Value("helper"), Value(helper));
    // Scripts get the view as its base type, ScrollRect, which is enough for its position and its
    // drag state.
    lua->State()->Globals().Set(Value("scroll"), Value(Ref<ScrollRect>(scroll)));
    Run(R"(
      heard = ""
      helper:RegOnPageChanged(function(page) heard = heard .. "page" .. page .. " " end)
      helper:RegOnTransitionChanged(function(on) heard = heard .. tostring(on) .. " " end)
    )");
    // The listeners are already registered here, so an event from the first frame would turn up in
    // a test's expected string.
    Frames();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Reading also empties the string, so each check covers what happened since the one before.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  void Settle() {
    // The limit of 300 frames, 5 s, keeps a view that never settles from hanging the test.
    for (int i = 0; i < 300 && !snap->IsSettled(); ++i) Frames();
  }
  // Presses in the middle of the screen, moves in equal parts with a frame for each, then lets go.
  // A drag of -120 in 40 steps goes 3 units left per frame.
  static void Drag(float by, int steps) {
    const Vector2 from{100, 50};
    Input::MoveMouse(from);
    Input::PressMouse(0);
    Frames();
    for (int i = 1; i <= steps; ++i) {
      Input::MoveMouse(from + Vector2{by * static_cast<float>(i) / static_cast<float>(steps), 0});
      Frames();
    }
    Input::ReleaseMouse(0);
    Frames();
  }
  float X() const { return scroll->content->LocalPosition().x; }

  Ref<Framework::LuaManager> lua;
  Ref<Game::ScrollRectExtend> scroll;
  Ref<PageSnapView> snap;
  Ref<Game::ScrollSnapHelper> helper;
};

TEST_F(ScrollSnapHelperTest, AReleasedDragReachesTheScriptsAsATransitionAroundANewPage) {
  Drag(-120, 40);
  Settle();
  // The transition opens when the drag starts and closes once the view is at rest, with the page
  // change in between.
  EXPECT_EQ(Heard(), "true page1 false ");
  EXPECT_EQ(Run("return helper:GetCurrentPage()"), Value(1));
  EXPECT_EQ(Run("return helper:IsSettled()"), Value(true));
  // The content rests where the helper says page 1 lies.
  EXPECT_EQ(Run("return helper:GetPositionForPage(1).x"), Value(static_cast<double>(X())));
  // Page to position and back must give the same page.
  EXPECT_EQ(Run("return helper:GetPageForPosition(helper:GetPositionForPage(2))"), Value(2));
}

TEST_F(ScrollSnapHelperTest, ChangingToTheCurrentPageOnlyCallsBackAndForcingItRunsTheChange) {
  // Page 0 is already current. The first call runs its callback without a transition, and the
  // second, which has no callback, does nothing that can be heard.
  Run(R"(
    helper:ChangePage(0, function() heard = heard .. "same " end)
    helper:ChangePage(0)
  )");
  Settle();
  EXPECT_EQ(Heard(), "same ");
  Run("helper:ForceChangePage(0)");
  Settle();
  // Forcing runs a transition, but the page stays 0, so no page event comes.
  EXPECT_EQ(Heard(), "true false ");
  Run("helper:ChangePage(2)");
  Settle();
  // Going from 0 to 2 passes page 1 without reporting it.
  EXPECT_EQ(Heard(), "true page2 false ");
  Run("helper:PreviousScreen()");
  Settle();
  EXPECT_EQ(Heard(), "true page1 false ");
}

TEST_F(ScrollSnapHelperTest, AChangeDirectlyJumpsWithoutEvents) {
  Run("helper:ChangePageDirectly(2)");
  EXPECT_EQ(helper->GetCurrentPage(), 2);
  // The content is in place as soon as the call returns, with no frame run in between.
  EXPECT_FLOAT_EQ(X(), helper->GetPositionForPage(2).x);
  // Three frames give a late event time to show up before the string is checked.
  Frames(3);
  Run("helper:ChangePageDirectly(2)");
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(snap->IsSettled());
}

TEST_F(ScrollSnapHelperTest, PagesAreAddedMovedAndRemovedThroughTheHelper) {
  Run(R"(
    scroll.horizontalNormalizedPosition = 1
    extra = Engine.SceneObject.New("Extra")
    extra:AddComponent(Engine.RectTransform)
    helper:AddChildAt(extra, 1, false)
  )");
  EXPECT_EQ(Run("return helper:GetPageCount()"), Value(4));
  // Pages count from 0 and Lua tables from 1, so page 1 is entry 2.
  EXPECT_EQ(Run("return helper:GetChildObjects()[2].name"), Value("Extra"));
  // Adding a page without keeping the position takes the view from its end back to its start.
  EXPECT_EQ(Run("return scroll.horizontalNormalizedPosition"), Value(0));
  Run("helper:MoveChildToIndex(extra, 3)");
  // Only a refresh reads the new order.
  EXPECT_EQ(Run("return helper:GetChildObjects()[2].name"), Value("Extra"));
  Run("helper:RefreshScrollSnap()");
  EXPECT_EQ(Run("return helper:GetChildObjects()[4].name"), Value("Extra"));
  // An object that is not a page is refused with a logged error; the script itself goes on.
  Run("helper:MoveChildToIndex(Engine.SceneObject.New('Stray'), 0)");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                "In function 'MoveChildToIndex': the game object given by user "
                                "isn't one child of this scroll snap!")));
  // The removed object is handed back to the caller.
  EXPECT_EQ(Run("return helper:RemoveChild(3).name"), Value("Extra"));
  EXPECT_EQ(helper->GetPageCount(), 3);
}

TEST_F(ScrollSnapHelperTest, TheDragReportingViewCallsItsFunctionsBeforeItsOwnHandling) {
  // The chunk returns a function, which is converted so that it can be stored in a C++ field. It
  // logs the drag state as it is at the moment of the call.
  const auto make = [&](const char* name) {
    return Run(std::string("return function() heard = heard .. '") + name +
               "' .. tostring(scroll.isDragging) .. ' ' end")
        .As<base::Function>();
  };
  scroll->beginDragFunc = make("begin");
  scroll->endginDragFunc = make("end");
  Drag(-30, 10);
  // The begin function runs while isDragging is still false, and ahead of the transition event.
  // The end function runs while it is still true. No closing "false" is expected because the view
  // is not left to settle.
  EXPECT_EQ(Heard(), "beginfalse true endtrue ");
}

}  // namespace
