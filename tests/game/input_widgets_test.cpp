#include "game/game.h"
#include "game/widgets/gesture_listener.h"
#include "game/widgets/input_buttons.h"
#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/raycaster.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace engine;

namespace {

constexpr Vector2 kCentre{200, 200};

// A 400 x 400 screen with one 100 x 100 control in its middle, which a script makes.
class InputWidgetsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  InputWidgetsTest() : clock(ManualClock::Install()) {
    Global<Window>().Open({.width = 400, .height = 400, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Input::MoveMouse({-1, -1});
    Run("heard = ''");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  std::string Heard() { return Run("return heard; ").ToString(); }

  // The control, with an image for the pointer to hit; `kind` names its class.
  void MakeControl(const std::string& kind) {
    Run(R"(
      root = Engine.SceneObject.New("Canvas")
      root:AddComponent(Engine.Canvas)
      root:AddComponent(Engine.GraphicRaycaster)
      control = Engine.SceneObject.New("Control", root.transform)
    )");
    Run("image = control:AddComponent(Engine.Image); image.rectTransform.sizeDelta = "
        "Engine.Vector2.New(100, 100)");
    Run("widget = control:AddComponent(" + kind + ")");
  }
  void Frames(int count = 1, double seconds = 1 / 60.0) {
    for (int i = 0; i < count; ++i) {
      clock->Advance(seconds);
      RunFrame(seconds);
    }
  }
  void Press(Vector2 at = kCentre) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
  }
  void MoveTo(Vector2 at) {
    Input::MoveMouse(at);
    Frames();
  }
  void Release() {
    Input::ReleaseMouse(0);
    Frames();
  }

  std::shared_ptr<ManualClock> clock;
  Ref<Framework::LuaManager> lua;
};

TEST_F(InputWidgetsTest, ADoubleClickButtonFiresOnQuickRepeatedClicksOnly) {
  MakeControl("Game.DoubleClickButton");
  Run(R"(
    widget:AddDBClickEvent(function() heard = heard .. "a" end)
    widget:AddDBClickEvent(function() heard = heard .. "b" end)
  )");
  Press();
  Release();
  EXPECT_EQ(Heard(), "");
  Press();
  Release();
  EXPECT_EQ(Heard(), "ab");
  // A third quick click counts on; one after a pause starts again.
  Press();
  Release();
  EXPECT_EQ(Heard(), "abab");
  Frames(30);
  Press();
  Release();
  EXPECT_EQ(Heard(), "abab");
  Run("widget.interactable = false");
  Press();
  Release();
  EXPECT_EQ(Heard(), "abab");
}

TEST_F(InputWidgetsTest, AHoldButtonTellsAClickFromAHoldAndAPressThatLeftFromBoth) {
  MakeControl("Game.HoldableButton");
  Run(R"(
    widget:RegLuaOnNormalClickEvent(function() heard = heard .. "click " end)
    widget:RegLuaOnHoldEvent(function() heard = heard .. "hold " end)
  )");
  Press();
  EXPECT_EQ(Run("return widget:GetButtonState()"), Value(2));
  Frames(1, 0.98);
  Release();
  EXPECT_EQ(Heard(), "click ");

  // A full second fires the hold while the button is still down, and the release clicks nothing.
  Run("heard = ''");
  Press();
  Frames(1, 1.0);
  EXPECT_EQ(Heard(), "hold ");
  Frames(10);
  Release();
  EXPECT_EQ(Heard(), "hold ");

  // Sliding off and back makes this press neither a hold nor, once back, anything but a click.
  Run("heard = ''");
  Press();
  MoveTo({390, 390});
  MoveTo(kCentre);
  Frames(1, 2.0);
  EXPECT_EQ(Heard(), "");
  Release();
  EXPECT_EQ(Heard(), "click ");
}

TEST_F(InputWidgetsTest, SwipesGoByTheLastDeltasTheirSectorsAndTheTimeLimit) {
  MakeControl("Game.GestureListener");
  Run(R"(
    for _, kind in ipairs({"Left", "Right", "Up", "Down"}) do
      local listener = function() heard = heard .. kind .. " " end
      widget["Add" .. kind .. "Listener"](widget, listener)
      widget["Add" .. kind .. "Listener"](widget, listener)
    end
    widget:AddEndDragListener(function(x, y) heard = heard .. "end@" .. x .. "," .. y .. " " end)
  )");
  struct Case {
    std::vector<Vector2> path;  // from the centre, one frame each
    double slowFirst;           // seconds spent before the last steps
    std::string heard;
  };
  const Case cases[] = {
      {{{0, 20}, {0, 40}, {0, 60}}, 0, "end@200,260 Up "},
      {{{0, -20}, {0, -60}}, 0, "end@200,140 Down "},
      {{{-30, 0}, {-60, 0}}, 0, "end@140,200 Left "},
      {{{30, 30}, {60, 60}}, 0, "end@260,260 "},  // 45 degrees: no sector
      // The drag's first delta counts for its beginning too: these deltas add up to nothing.
      {{{30, 0}, {0, 0}, {-30, 0}}, 0, "end@170,200 "},
      {{{0, 30}, {0, 60}}, 0.6, "end@200,260 "},  // too slow
      // A long slow drag to the left that ends in a quick flick up.
      {{{-20, 0},
        {-40, 0},
        {-60, 0},
        {-80, 0},
        {-80, 40},
        {-80, 80},
        {-80, 120},
        {-80, 160},
        {-80, 190}},
       0,
       "end@120,390 Up "},
  };
  for (const auto& c : cases) {
    Run("heard = ''");
    Press();
    for (size_t i = 0; i < c.path.size(); ++i) {
      if (i + 1 == c.path.size() && c.slowFirst > 0) Frames(int(c.slowFirst / 0.1), 0.1);
      MoveTo(kCentre + c.path[i]);
    }
    Release();
    EXPECT_EQ(Heard(), c.heard) << c.path.back().x << "," << c.path.back().y;
  }

  // Wide sectors let one swipe be both; a removed listener is gone.
  Run(R"(
    heard = ''
    widget.AngleVertical = 120
    widget.AngleHorizontal = 120
  )");
  Press();
  MoveTo(kCentre + Vector2{30, 30});
  MoveTo(kCentre + Vector2{60, 60});
  Release();
  EXPECT_EQ(Heard(), "end@260,260 Up Right ");
}

TEST_F(InputWidgetsTest, AnEndDragWithoutDeltasMakesNoSwipeAndOtherPointersAreIgnored) {
  MakeControl("Game.GestureListener");
  Run(R"(
    up = function() heard = heard .. "up " end
    widget:AddUpListener(up)
    widget:AddDragListener(function(x, y) heard = heard .. "drag " end)
  )");
  auto gestures = Run("return widget").As<Ref<Game::GestureListener>>();
  PointerEventData other, own;
  other.pointerId = 3;
  own.pointerId = 0;
  own.delta = {0, 50};
  gestures->OnEndDrag(own);
  gestures->OnDrag(other);
  EXPECT_EQ(Heard(), "");
  gestures->OnBeginDrag(own);
  gestures->OnEndDrag(other);
  gestures->OnEndDrag(own);
  EXPECT_EQ(Heard(), "up ");
  Run("widget:RemoveUpListener(up)");
  EXPECT_EQ(gestures->ListenerCount(Game::GestureType::up), 0u);
}

TEST_F(InputWidgetsTest, TheDragNotifierHandsOnPositionAndDelta) {
  MakeControl("Game.DragEventNotifier");
  Run(R"(
    local function note(name)
      return function(position, delta)
        heard = heard .. name .. position.x .. "," .. position.y .. "/" .. delta.x .. " "
      end
    end
    widget:RegOnInitializePotentialDrag(note("potential"))
    widget:RegOnBeginDrag(note("begin"))
    widget:RegOnDrag(note("drag"))
    widget:RegOnEndDrag(note("end"))
  )");
  Press();
  MoveTo(kCentre + Vector2{30, 0});
  MoveTo(kCentre + Vector2{40, 0});
  Release();
  EXPECT_EQ(Heard(),
            "potential200,200/0 begin230,200/30 drag230,200/30 drag240,200/10 end240,200/0 ");
}

}  // namespace
