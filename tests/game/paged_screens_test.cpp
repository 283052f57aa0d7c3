/*
 * Drives the paged screens and the culled lists through frames in a small headless window, partly
 * by calling the helpers from Lua as scripts do. The paging fixture builds an inactive scroll view
 * with five pages, a snap view and the helper under test; a test adds what else it needs and then
 * activates it. The list fixture reuses the canvas and the Lua state but builds and activates its
 * own view. Many expectations are strings with one character for each page, dot or item.
 */
#include "game/widgets/paged_screens.h"

#include "game/game.h"
#include "game/widgets/list_culling.h"
#include "game/widgets/scroll_rect_extend.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/texture.h"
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

// A 200 x 100 screen that a sideways view fills, over five snapped pages, each with a "Panel".
class PagedScreensTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  PagedScreensTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Global<Window>().Open({.width = 200, .height = 100, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
  }
  template <class Helper>
  Ref<Helper> Build() {
    auto view = SceneObject::Create("View", &root->GetTransform());
    // Kept off so that the components wake only in Activate, after the helper's references and
    // whatever a test adds are in place.
    view->SetActive(false);
    RectTransform& rect = view->AddComponent<Image>()->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    scroll = view->AddComponent<Game::ScrollRectExtend>();
    scroll->vertical = false;
    scroll->content =
        SceneObject::Create("Content", &view->GetTransform())->AddComponent<RectTransform>();
    for (int i = 0; i < 5; ++i) {
      auto page = SceneObject::Create("Page" + std::to_string(i), &scroll->content->GetTransform());
      page->AddComponent<Image>();
      SceneObject::Create("Panel", &page->GetTransform())->AddComponent<RectTransform>();
    }
    snap = view->AddComponent<PageSnapView>();
    auto helper = view->AddComponent<Helper>();
    helper->_scrollSnap = snap;
    helper->_scrollRect = scroll;
    // A plain if would have to compile these assignments for every Helper, even one without the
    // members.
    if constexpr (std::is_same_v<Helper, Game::GameplayHelper>) {
      helper->_pointArea = &SceneObject::Create("Dots", &root->GetTransform())->GetTransform();
      helper->_selected = selected;
      helper->_unselected = unselected;
    }
    lua->State()->Globals().Set(Value("helper"), Value(helper));
    return helper;
  }
  void Activate() {
    scroll->Owner().SetActive(true);
    Frames();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // Gives up after 300 frames, 5 seconds of game time, without failing; the expectations that
  // follow have to notice a view still moving.
  void Settle() {
    for (int i = 0; i < 300 && !snap->IsSettled(); ++i) Frames();
  }
  SceneObject& Page(int i) const { return *snap->ChildObjects()[static_cast<size_t>(i)]; }
  // One digit a page in order, so 01110 means that pages 1 to 3 are on.
  std::string Active() const {
    std::string on;
    for (int i = 0; i < snap->PageCount(); ++i) on += Page(i).IsActive() ? '1' : '0';
    return on;
  }

  // Comes before the sprites because their initialisers use it and members are initialised in the
  // order of declaration.
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(8, 8);
  std::shared_ptr<Sprite> selected = Sprite::Create(texture, {0, 0, 8, 8}),
                          unselected = Sprite::Create(texture, {0, 0, 4, 4});
  Ref<SceneObject> root;
  Ref<Framework::LuaManager> lua;
  Ref<Game::ScrollRectExtend> scroll;
  Ref<PageSnapView> snap;
};

TEST_F(PagedScreensTest, TheCarouselShrinksTheNeighboursAndSwitchesOffTheRest) {
  const auto helper = Build<Game::GameplayHelper>();
  Activate();
  Run("helper:ChangePageDirectly(2)");
  Frames();
  // Page 2 of pages 0 to 4 lies at 2/4 of the scroll range.
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(Active(), "01110");
  const float scales[] = {0.8f, 1, 0.8f};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Page(i).GetTransform().Find("Panel")->LocalScale().x, scales[i - 1]) << i;
  }
  // 0.62549 of the way over four steps is 2.50196, which comes back rounded to three decimals.
  EXPECT_FLOAT_EQ(Game::RoundedPagePosition(0.62549f, 5), 2.502f);
}

TEST_F(PagedScreensTest, TheCarouselsDotsAreRebuiltWholeAndFollowThePage) {
  const auto helper = Build<Game::GameplayHelper>();
  Activate();
  const auto dots = [&] {
    std::string shown;
    Transform& area = *helper->_pointArea;
    for (int i = 0; i < area.ChildCount(); ++i) {
      const auto image = area.Child(i).Owner().GetComponent<Image>();
      shown += image->GetSprite() == selected ? 'o' : '.';
    }
    return shown;
  };
  // Before there are dots a page change finds none to change.
  Run("helper:ChangePage(1)");
  Settle();
  EXPECT_EQ(helper->_pointArea->ChildCount(), 0);
  // The most derived refresh is the one that scripts call; twice leaves one row.
  Run("helper:RefreshScrollSnap(); helper:RefreshScrollSnap()");
  EXPECT_EQ(helper->_pointArea->ChildCount(), 5);
  EXPECT_EQ(helper->_pointArea->Child(4).Owner().Name(), "IndexPoint4");
  EXPECT_EQ(dots(), ".o...");
  Run("helper:ChangePage(3)");
  // No frame runs in between: the dot moves with the call, not when the page arrives.
  EXPECT_EQ(dots(), "...o.");
  // A jump that tells nobody, then a drag back to the dot's page: it stays selected.
  Run("helper:ChangePageDirectly(0)");
  // Goes to the snap view directly, past the helper's own method. For the helper the page left and
  // the page reached are both 3, so clearing the old dot after setting the new one would leave
  // none selected.
  snap->ChangePage(3);
  Settle();
  EXPECT_EQ(dots(), "...o.");
  EXPECT_EQ(helper->PreviousPage(), 3);
}

TEST_F(PagedScreensTest, TheHomeScreenFollowsTheScrollWithItsBarTabsAndPages) {
  const auto helper = Build<Game::HomeScreenHelper>();
  auto tabs = SceneObject::Create("Tabs", &root->GetTransform());
  helper->_tabGroup = tabs->AddComponent<Framework::TabGroup>();
  std::vector<Ref<Framework::TabButton>> buttons;
  for (int i = 0; i < 5; ++i) {
    auto tab = SceneObject::Create("Tab" + std::to_string(i), &tabs->GetTransform());
    const auto slot = tab->AddComponent<Framework::TabButton>();
    slot->_button = tab->AddComponent<Button>();
    buttons.push_back(slot);
  }
  helper->_tabGroup->_buttons = buttons;
  helper->_tabBar =
      SceneObject::Create("Bar", &root->GetTransform())->AddComponent<RectTransform>();
  helper->_tabBar->SetAnchoredPosition({0, 7});
  Activate();
  EXPECT_EQ(Active(), "10000");
  Run(R"(
    heard = ""
    helper:SetNormalTabWidth(40)
    helper:RegBarHideFunc(function(x) last = x end)
    helper:RegBeginDrag(function() heard = heard .. "begin " end)
    helper:RegEndDrag(function() heard = heard .. "end " end)
  )");
  Run("helper:ChangePage(1)");
  // While the pages move, those between stay on.
  Frames(3);
  EXPECT_EQ(Active(), "11000");
  EXPECT_EQ(Run("return helper.direction"), Value("RIGHT"));
  EXPECT_EQ(helper->_tabGroup->SelectedIndex(), 1);
  Settle();
  Frames();
  EXPECT_EQ(Active(), "01000");
  // Page 1 of five lies at 1/4 of the scroll range, and the bar covers four tab widths over the
  // whole range, so it stands at 0.25 * 40 * 4 = 40.
  EXPECT_FLOAT_EQ(helper->_tabBar->AnchoredPosition().x, 0.25f * 40 * 4);
  EXPECT_FLOAT_EQ(helper->_tabBar->AnchoredPosition().y, 7);
  EXPECT_EQ(Run("return last"), Value(0.25));
  Run("helper:ChangePage(0)");
  Frames(3);
  EXPECT_EQ(Run("return helper.direction"), Value("LEFT"));
  Settle();
  Run("helper:ChangePageDirectly(4)");
  // Read without a frame in between, so the jump has to switch the pages itself.
  EXPECT_EQ(Active(), "00001");
  // The drags reach the scripts through the scroll view.
  Input::MoveMouse({100, 50});
  Input::PressMouse(0);
  Frames();
  for (int i = 1; i <= 10; ++i) {
    Input::MoveMouse({100.f + 3.f * static_cast<float>(i), 50});
    Frames();
  }
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_EQ(Run("return heard"), Value("begin end "));
}

// A vertical view of 300 over ten items of the pass list, or twelve of the privilege list.
class ListCullingTest : public PagedScreensTest {
 protected:
  template <class Helper>
  Ref<Helper> BuildList(int count, float itemHeight, float lastHeight) {
    auto view = SceneObject::Create("List", &root->GetTransform());
    view->SetActive(false);
    RectTransform& rect = *view->AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 300});
    list = view->AddComponent<ScrollRect>();
    list->horizontal = false;
    list->movementType = ScrollRect::MovementType::Unrestricted;
    auto content = SceneObject::Create("Content", &view->GetTransform());
    list->content = content->AddComponent<RectTransform>();
    // With anchors and pivot at the top, the anchored y is the distance scrolled down.
    list->content->SetAnchorMin({0, 1});
    list->content->SetAnchorMax({1, 1});
    list->content->SetPivot({0.5f, 1});
    float height = 0;
    for (int i = 0; i < count; ++i) {
      auto row = SceneObject::Create("Row", &content->GetTransform());
      // The rows get no position or height here; only the content's height tells how long the list
      // is.
      row->AddComponent<RectTransform>();
      SceneObject::Create("Item" + std::to_string(i), &row->GetTransform());
      height += i + 1 == count ? lastHeight : itemHeight;
    }
    list->content->SetSizeDelta({0, height});
    auto helper = view->AddComponent<Helper>();
    helper->_viewport = &rect;
    helper->_content = list->content;
    helper->_scrollRect = list;
    view->SetActive(true);
    Frames();
    return helper;
  }
  // Puts the view's top `top` below the content's.
  void ScrollTo(float top) {
    list->content->SetAnchoredPosition({0, top});
    Frames();
  }
  // Reads the first child of each row, since that is what the culling switches.
  std::string Shown() const {
    std::string on;
    Transform& content = *list->content;
    for (int i = 0; i < content.ChildCount(); ++i) {
      on += content.Child(i).Child(0).Owner().IsActive() ? '1' : '0';
    }
    return on;
  }
  Ref<ScrollRect> list;
};

TEST_F(ListCullingTest, ThePassListShowsWhatOverlapsTheViewWithItsMargin) {
  BuildList<Game::PassMainHelper>(10, 320, 568);  // the last spans 2880 to 3448
  // The view with its margin ends at 310, short of item 1 at 320.
  EXPECT_EQ(Shown(), "1000000000");
  ScrollTo(2575);  // 2575 to 2875: the last item begins within the margin of 10
  EXPECT_EQ(Shown(), "0000000011");
  // The margin reaches up to 2561, one short of item 7's end at 2560.
  ScrollTo(2571);
  EXPECT_EQ(Shown(), "0000000011");
  ScrollTo(2569);  // item 7 ends within the margin, but 2 pixels are too few for a check
  EXPECT_EQ(Shown(), "0000000011");
  // Only 2 more pixels, yet now it checks: the distance counts from the last check, at 2571. With
  // the margin the view spans 2557 to 2877, so item 7 comes on and item 9, which begins at 2880,
  // goes off.
  ScrollTo(2567);
  EXPECT_EQ(Shown(), "0000000110");
  ScrollTo(3148);
  EXPECT_EQ(Shown(), "0000000001");
}

TEST_F(ListCullingTest, ThePrivilegeListCountsItsOwnHeightAndChecksEveryFrameWhenItDiffers) {
  const auto helper = BuildList<Game::PrivilegePageHelper>(12, 252, 252);
  EXPECT_EQ(Shown(), "110000000000");
  ScrollTo(100);  // less than 125: not yet checked
  EXPECT_EQ(Shown(), "110000000000");
  // Item 4 spans 1008 to 1260 and item 5 starts inside the view; item 3 ends at exactly 1008, and
  // touching is not enough.
  ScrollTo(1008);  // 1008 to 1308: items 4 and 5 whole, 3 and 6 touching
  EXPECT_EQ(Shown(), "000011000000");
  // Taller than twelve items: the check runs at every frame, even for a small scroll.
  list->content->SetSizeDelta({0, 252 * 12 + 50});
  Frames();
  // The digits agree with taking the scrolled share of the content and applying it to twelve
  // items: 1008 of 2774 is about 0.363, and that share of 2724 is about 990, which is before item
  // 3's end at 1008.
  EXPECT_EQ(Shown(), "000111000000");
  // A move of 22, under the 125 needed before, is still checked: the same sum gives about 1011,
  // past item 3.
  ScrollTo(1030);
  EXPECT_EQ(Shown(), "000011000000");
  EXPECT_FLOAT_EQ(helper->_itemH, 252);
}

}  // namespace
