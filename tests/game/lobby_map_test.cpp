#include <random>

#include "game/game.h"
#include "game/widgets/lobby_map_helper.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "tests/game/lobby_map_scene.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace engine;

namespace {

class LobbyMapTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  LobbyMapTest() {
    Global<Window>().Open({.width = 400, .height = 400, .headless = true});
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Run("heard = ''");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  std::string Heard() { return Run("return heard").ToString(); }
  void Use(const lobby_map_scene::Map& made) {
    map = made;
    lua->State()->Globals().Set(Value("map"), Value(map.helper));
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  void ScrollTo(float y) {
    map.content->SetAnchoredPosition({0, y});
    Frames();
  }
  Ref<RectTransform> Rect(const std::string& path) const {
    return static_cast<RectTransform*>(map.content->Find(path).Get());
  }
  // Every collected object is on exactly when its box meets the band.
  std::vector<std::string> Wrong() const {
    std::vector<std::string> wrong;
    const auto band = map.helper->SafeArea();
    for (const char* group : {"Bgs", "Lines", "UnlockPoints"}) {
      const auto parent = map.content->Find(group);
      for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* rect = static_cast<RectTransform*>(&parent->Child(i));
        const bool visible = Game::LobbyMapHelper::Overlaps(map.helper->BoxOf(rect), band);
        if (visible != map.helper->IsShown(*rect)) {
          wrong.push_back(rect->Owner().Name() + (visible ? " hidden" : " shown"));
        }
      }
    }
    return wrong;
  }

  Ref<Framework::LuaManager> lua;
  lobby_map_scene::Map map;
};

TEST_F(LobbyMapTest, OnlyWhatMeetsTheBandIsOnAndChecksComeEveryFewPixels) {
  Use(lobby_map_scene::Make(100, false));
  Frames();
  EXPECT_THAT(Wrong(), testing::IsEmpty());
  // Row 0 is in the view's middle, 40 units a row above row 1; the band reaches 320 down.
  EXPECT_TRUE(map.helper->IsShown(*Rect("Bgs/Bg0")));
  EXPECT_FALSE(map.helper->IsShown(*Rect("Bgs/Bg12")));
  // A building outside keeps its first part and loses the two others.
  const auto far = Rect("UnlockPoints/Building40");
  EXPECT_TRUE(far->Child(0).Owner().IsActive());
  EXPECT_FALSE(far->Child(1).Owner().IsActive());
  EXPECT_FALSE(far->Child(2).Owner().IsActive());
  EXPECT_TRUE(far->Owner().IsActive());
  // An event position hides the second child of its first child.
  const auto event = Rect("UnlockPoints/EventPos41");
  EXPECT_TRUE(event->Child(0).Child(0).Owner().IsActive());
  EXPECT_FALSE(event->Child(0).Child(1).Owner().IsActive());

  // Bg9's top edge lies 20 units below the band's: 2 and then half a unit bring it no check,
  // and 17.5 more touch it exactly.
  EXPECT_TRUE(map.helper->IsShown(*Rect("Bgs/Bg8")));
  EXPECT_FALSE(map.helper->IsShown(*Rect("Bgs/Bg9")));
  ScrollTo(map.Top() + 2);
  ScrollTo(map.Top() + 2.5f);
  EXPECT_FALSE(map.helper->IsShown(*Rect("Bgs/Bg9")));
  ScrollTo(map.Top() + 20);
  EXPECT_TRUE(map.helper->IsShown(*Rect("Bgs/Bg9")));
  EXPECT_THAT(Wrong(), testing::IsEmpty());
}

TEST_F(LobbyMapTest, SeededDragsJumpsAndFocusesNeverLeaveTheOrderedMapWrong) {
  for (const bool ordered : {false, true}) {
    Use(lobby_map_scene::Make(300, ordered));
    Frames();
    ASSERT_THAT(Wrong(), testing::IsEmpty());
    std::mt19937 random(12);
    float y = map.Top();
    for (int step = 0; step < 400; ++step) {
      const int kind = int(random() % 10);
      if (kind < 6) {
        // A drag of 3 to 60 units either way.
        const float by = float(3 + random() % 58) * (random() % 2 ? 1.0f : -1.0f);
        y = std::clamp(y + by, map.Top(), map.Bottom());
        if (std::abs(by) < 3 || y == map.Top() || y == map.Bottom()) y = map.Top() + 100;
        ScrollTo(y);
      } else if (kind < 9) {
        // A jump far past the band.
        y = map.Top() + float(random() % int(map.Bottom() - map.Top()));
        ScrollTo(y);
      } else {
        // An immediate focus on a random point.
        map.helper->FocusOnUnlockPoint(nullptr, 1 + int(random() % 2), 1 + int(random() % 150),
                                       true, false, 0);
        Frames(2);
        y = map.content->AnchoredPosition().y;
      }
      ASSERT_THAT(Wrong(), testing::IsEmpty()) << "step " << step << " ordered " << ordered;
    }
    Destroy(Value(Ref<SceneObject>(&map.canvas->Owner())));
    Frames();
  }
}

TEST_F(LobbyMapTest, PointsComeInPairsFromTheLastChildAndLinesInOrder) {
  Use(lobby_map_scene::Make(6, false));
  Frames();
  Run(R"(
    local points, lines = {}, {}
    map:GetUnlockPointObjs(points)
    map:GetUnlockLineObjs(lines)
    heard = #points .. " " .. points[1].name .. " " .. points[2].name .. " " .. #lines .. " " ..
            lines[1].name
  )");
  EXPECT_EQ(Heard(), "6 EventPos5 Building4 6 Line0");

  // Event points by table: (2, 1) is Building4, whose first child goes off with the false.
  Run("map:InitEventPointActivation({false, true, true, true})");
  EXPECT_FALSE(Rect("UnlockPoints/Building4")->Child(0).Owner().IsActive());
  EXPECT_TRUE(Rect("UnlockPoints/Building2")->Child(0).Owner().IsActive());
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("[GetUnlockPoint] param id out of bounds!")));
  Run("map:ScaleBasedOnUnlockPoint(3, 1)");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Invalid point type: 3")));
}

TEST_F(LobbyMapTest, ZoomAndFocusCallBackOnceAndKeepACallbackSetInsideOne) {
  Use(lobby_map_scene::Make(100, false));
  Frames();
  Run("map:ScaleBasedOnUnlockPoint(1, 3)");
  EXPECT_FALSE(map.scroll->IsEnabled());
  EXPECT_EQ(map.helper->viewRect->LocalScale(), (Vector3{2, 2, 1}));
  // A scale back started from the callback of another keeps its own callback.
  Run(R"(
    map:ScaleBack(function()
      heard = heard .. "first "
      map:ScaleBack(function() heard = heard .. "second " end)
    end)
  )");
  Frames(90);
  EXPECT_EQ(Heard(), "first second ");
  EXPECT_TRUE(map.scroll->IsEnabled());
  EXPECT_EQ(map.helper->viewRect->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(map.helper->viewRect->Pivot(), (Vector2{0.5f, 0.5f}));

  // A slow focus, overtaken by an immediate one, does not drag the view back afterwards.
  Run("heard = ''; map:FocusOnUnlockPoint(function() heard = heard .. 'slow ' end, 1, 40, false, "
      "false, 9)");
  Frames(5);
  Run("map:FocusOnUnlockPoint(function() heard = heard .. 'now ' end, 1, 1, true, false, 0)");
  const float there = map.scroll->VerticalNormalizedPosition();
  Frames(60);
  EXPECT_EQ(Heard(), "now ");
  EXPECT_FLOAT_EQ(map.scroll->VerticalNormalizedPosition(), there);
  // Already there: called back at once. A missing point calls back too.
  Run("heard = ''; map:FocusOnUnlockPoint(function() heard = heard .. 'there ' end, 1, 1, false, "
      "false, 0)");
  Run("map:FocusOnUnlockPoint(function() heard = heard .. 'missing ' end, 1, 99, false, false, 0)");
  EXPECT_EQ(Heard(), "there missing ");
  TakeErrors();
}

TEST_F(LobbyMapTest, AContentAsTallAsTheCanvasKeepsItsPlaceOnAFocus) {
  // 26 rows make a content of 1,440 units, as tall as the canvas in reference units.
  Use(lobby_map_scene::Make(26, false));
  Frames();
  const float before = map.scroll->VerticalNormalizedPosition();
  Run("map:FocusOnUnlockPoint(function() heard = heard .. 'done ' end, 1, 2, true, false, 0)");
  EXPECT_EQ(Heard(), "done ");
  const float after = map.scroll->VerticalNormalizedPosition();
  EXPECT_TRUE(std::isfinite(after));
  EXPECT_EQ(after, before);
}

}  // namespace
