#include "game/widgets/full_width_switcher.h"

#include <cmath>

#include "game/game.h"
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
using Game::FullWidthSwitcher;

namespace {

// A 300 x 200 screen that the pager fills; its pages are 300 wide, on the objects "Item1",
// "Item2" and "Item3", and the scripts' requests are gathered in `heard`.
class FullWidthSwitcherTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  FullWidthSwitcherTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Global<Window>().Open({.width = 300, .height = 200, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
    auto object = SceneObject::Create("Pager", &root->GetTransform());
    object->SetActive(false);
    Fill(object->AddComponent<Image>()->GetRectTransform());
    auto reference = SceneObject::Create("Reference", &root->GetTransform());
    Fill(*reference->AddComponent<RectTransform>());
    pager = object->AddComponent<FullWidthSwitcher>();
    pager->reference = reference;
    Ref<SceneObject>* slots[] = {&pager->obj1, &pager->obj2, &pager->obj3};
    for (int i = 0; i < 3; ++i) {
      auto page = SceneObject::Create("Item" + std::to_string(i + 1), &object->GetTransform());
      RectTransform& rect = page->AddComponent<Image>()->GetRectTransform();
      rect.SetSizeDelta({100, 200});
      rect.SetAnchoredPosition({300.f * static_cast<float>(i - 1), 0});
      *slots[i] = page;
    }
    pager->progressNum =
        SceneObject::Create("Progress", &root->GetTransform())->AddComponent<Text>();
    pager->progressNum->raycastTarget = false;
    object->SetActive(true);
    lua->State()->Globals().Set(Value("pager"), Value(pager));
    Run(R"(
      heard = ""
      pager:RegRequestItemContentUpdate(function(digit, page)
        heard = heard .. "item" .. digit .. ":" .. page .. " "
      end)
      pager:RegRequestAllContentUpdate(function(page) heard = heard .. "all" .. page .. " " end)
    )");
  }
  static void Fill(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  static void Frames(int count = 1, double seconds = 1 / 60.0) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
  }
  void Settle() {
    for (int i = 0; i < 600 && (pager->IsJumping() || Moving()); ++i) Frames();
  }
  bool Moving() {
    const float before = pager->MiddlePosition().x;
    Frames();
    return pager->MiddlePosition().x != before;
  }
  // Presses in the middle, starts the drag 12 pixels to the left, then goes `by` further.
  static void Press() {
    Input::MoveMouse(kFrom);
    Input::PressMouse(0);
    Frames();
    Input::MoveMouse(kFrom - Vector2{12, 0});
    Frames();
  }
  static void DragBy(float by, int steps = 20) {
    for (int i = 1; i <= steps; ++i) {
      Input::MoveMouse(kFrom - Vector2{12, 0} +
                       Vector2{by * static_cast<float>(i) / static_cast<float>(steps), 0});
      Frames();
    }
  }
  static void Release() {
    Input::ReleaseMouse(0);
    Frames();
  }
  std::string Shown() const { return pager->progressNum->GetText(); }
  // Which object shows which place: the names of the left, middle and right objects by x.
  std::string Order() const {
    std::vector<std::pair<float, std::string>> places;
    for (const auto& object : {pager->obj1, pager->obj2, pager->obj3}) {
      places.emplace_back(static_cast<RectTransform&>(object->GetTransform()).AnchoredPosition().x,
                          object->Name());
    }
    std::sort(places.begin(), places.end());
    return places[0].second + " " + places[1].second + " " + places[2].second;
  }

  static constexpr Vector2 kFrom{150, 100};
  Ref<Framework::LuaManager> lua;
  Ref<FullWidthSwitcher> pager;
};

TEST_F(FullWidthSwitcherTest, SetupAsksForAllContentsAndTheButtonsTurnOnePageAtATime) {
  Run("pager:Setup(5, 1)");
  Frames();
  EXPECT_EQ(Shown(), "1/5");
  EXPECT_EQ(Heard(), "all1 ");
  EXPECT_FALSE(pager->obj1->IsActive());
  EXPECT_TRUE(pager->obj3->IsActive());
  Run("pager:PrevItem()");
  Frames();
  EXPECT_FALSE(pager->IsJumping());
  Run("pager:NextItem()");
  Settle();
  EXPECT_EQ(Shown(), "2/5");
  // The left object went round to the right and was filled with page 3.
  EXPECT_EQ(Heard(), "item1:3 ");
  EXPECT_EQ(Order(), "Item2 Item3 Item1");
  // A jump stops where its last step would move less than a hundredth of a pixel.
  EXPECT_NEAR(pager->MiddlePosition().x, 0, 0.1);
  EXPECT_TRUE(pager->obj2->IsActive());
  EXPECT_EQ(Run("return pager.currCount"), Value(2));
  EXPECT_EQ(Run("return pager:ConvertCountToLogicalNormalizedPosition(3)"), Value(0.5));
  EXPECT_EQ(Run("return Game.FullWidthSwitcher.GetFinalCharNumber('Item7')"), Value(7));
}

TEST_F(FullWidthSwitcherTest, AJumpAcrossPagesInOneFrameAsksForAllContentsOnce) {
  Run("pager:Setup(5, 1)");
  Frames();
  Heard();
  Run("pager:JumpToIndex(5)");
  Frames(1, 0.2);  // long enough for the whole way
  EXPECT_EQ(Heard(), "all5 ");
  EXPECT_EQ(Shown(), "5/5");
  Frames(5);
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(pager->obj3->IsActive());
  Run("pager:NextItem(); pager:JumpToIndex(0); pager:JumpToIndex(6)");
  EXPECT_FALSE(pager->IsJumping());
}

// The page changed and the jump ended in one frame: later drags follow the pointer from the new
// page and ask for nothing.
TEST_F(FullWidthSwitcherTest, ADragAfterAJumpThatEndedOnItsChangeIsNotAPageOff) {
  Run("pager:Setup(3, 1)");
  Frames();
  Run("pager:NextItem()");
  Frames(1, 0.2);
  EXPECT_FALSE(pager->IsJumping());
  EXPECT_EQ(Heard(), "all1 item1:3 ");
  Press();
  DragBy(-40);
  EXPECT_NEAR(pager->MiddlePosition().x, -40, 0.5);
  EXPECT_EQ(Heard(), "");
  Release();
  Settle();
  EXPECT_EQ(Shown(), "2/3");
  EXPECT_EQ(pager->PreviousCount(), 2);
}

TEST_F(FullWidthSwitcherTest, AFastSwipeTurnsThePageFromTheThresholdOnAndNotPastAnEnd) {
  struct Case {
    const char* name;
    float by;
    const char* shown;
  };
  // Each swipe starts within a tenth of a pixel of the page's place, where the last jump ended.
  const Case cases[] = {{"199 to the left", -199, "2/5"},
                        {"201 to the left", -201, "3/5"},
                        {"201 to the right", 201, "2/5"}};
  Run("pager:Setup(5, 2)");
  pager->enableFastSwipe = true;
  Frames();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Press();
    DragBy(test.by);
    Release();
    Settle();
    EXPECT_EQ(Shown(), test.shown);
    EXPECT_NEAR(pager->MiddlePosition().x, 0, 0.1);
  }
  // Back on page 1, a pull to the right past it springs back.
  Run("pager:JumpToIndex(1)");
  Settle();
  Press();
  DragBy(250);
  EXPECT_GT(pager->MiddlePosition().x, 20);
  Release();
  Settle();
  EXPECT_EQ(Shown(), "1/5");
  EXPECT_NEAR(pager->MiddlePosition().x, 0, 0.5);
}

TEST_F(FullWidthSwitcherTest, OnePageHidesBothNeighboursAndBeforeSetupNothingMoves) {
  Press();
  DragBy(-100);
  Release();
  EXPECT_EQ(pager->MiddlePosition(), (Vector2{0, 0}));
  EXPECT_EQ(Shown(), "");
  Run("pager:Setup(1, 1)");
  Frames();
  EXPECT_FALSE(pager->obj1->IsActive());
  EXPECT_FALSE(pager->obj3->IsActive());
  Run("pager:JumpToIndex(1)");
  Frames();
  EXPECT_NEAR(pager->MiddlePosition().x, 0, 0.01);
  EXPECT_EQ(Shown(), "1/1");
}

}  // namespace
