/*
 * Builds a screen of 200 script-made sprites, lets it run for a few frames and destroys it, 500
 * times over, then compares a count of what is left with the count taken at the start. Many of the
 * sprites destroy themselves from their own callbacks, so teardown happens while tweens, timers
 * and events are running. The script and the stage are set up before the first count, so what they
 * hold appears on both sides.
 */
#include "kq/ulib/display/stage.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::Sprite3D;
using kq::ulib::Stage;
using kq::ulib::UtilEngine;

namespace {

// Everything that a screen leaves behind when it goes: sprites, scene objects where the tree puts
// them, and the scripts' functions and tables that C++ holds.
struct Census {
  int sprites, onStage, parked, references;
  bool operator==(const Census&) const = default;
};

class ScreenStressTest : public LauncherTest {
 protected:
  // Needs stage to be set. The first collection lets go of what scripts no longer reach, the frame
  // removes destroyed objects, and the second collection takes what those objects still held.
  Census Count() {
    lua.CollectGarbage();
    Frame();  // destroyed objects go at the end of a frame
    lua.CollectGarbage();
    return {Sprite3D::LiveCount(), stage->CanvasTransform()->ChildCount(),
            UtilEngine::Lounge()->ChildCount(), lua.ReferenceCount()};
  }

  script::State lua;
  std::shared_ptr<Stage> stage;
};

// Each sprite moves, and some end themselves from inside their own tween, timer or event.
constexpr std::string_view kScreen = R"(
  function Build()
    -- Built off stage and shown once, as a screen is: each sprite added under a shown parent
    -- shows the parent's whole tree again.
    local screen = kq.ulib.Sprite3D.New("screen")
    for i = 1, 200 do
      local s = kq.ulib.Sprite3D.New()
      screen:AddChild(s)
      if i == 1 then first = s end
      s:SetX(i):SetAlpha(0.5)
      s:Tween():To({x = i + 10}, 32):Callback(function()
        if i % 3 == 0 then s:Destroy() end
      end)
      s:Tween(s.Transform):To({["localScale.y"] = 2}, 48)
      -- The scripts' wrapper over a sprite's tween; some leave a curve open as they go.
      local w = kq.ulib.TweenToLua.New(s:Tween(s.GameObject))
      w:AlphaTo(0.2, 40):BeginMoveBy(32):BezierMoveBy(nil, nil, 1):EndMoveBy()
      if i % 17 == 0 then w:BeginLocalMoveTo(8) end
      s:Delay(16, function() if i % 5 == 0 then s:Destroy() end end)
      if i % 11 == 0 then
        local child = kq.ulib.Sprite3D.New()
        s:AddChild(child)
        child:Later(function() s:Destroy() end)
      end
      s.GameObject:AddEventListener("poke", function() s:Destroy() end)
      if i % 7 == 0 then
        s.GameObject:Dispatch("poke")
        assert(not s:AddChild(kq.ulib.Sprite3D.New()))
      end
    end
    stage:AddChild(screen)
    return screen
  end
)";

TEST_F(ScreenStressTest, AScreenBuiltTweenedAndDestroyedFiveHundredTimesLeavesNothingBehind) {
  Frame();
  stage = Stage::InstanceOverlay(1);
  UtilEngine::GetRoot()->AddChild(stage);
  lua.Globals().Set("stage", base::Value(stage));
  lua.DoString(kScreen);
  const Census before = Count();
  for (int round = 0; round < 500; ++round) {
    lua.DoString("screen = Build()");
    if (round == 0) {
      // The poke event has already ended the sprites divisible by 7 while building: 200 / 7 = 28
      // in whole numbers, which leaves 172.
      EXPECT_EQ(lua.DoString("return screen.NumChildren"), base::Value(200 - 200 / 7));
    }
    for (int frame = 0; frame < 4; ++frame) Frame();
    if (round == 0) {
      // Four frames are enough for the tweens to end: x goes from 1 to 1 + 10 and the y scale to
      // 2.
      EXPECT_EQ(lua.DoString("return string.format('%g %g %d', first:GetX(), first:GetScaleY(), "
                             "screen.NumChildren)")
                    .ToString(),
                "11 2 84");  // none divisible by 3, 5, 7 or 11
    }
    // The two globals would keep their sprites referenced from Lua, so they are cleared along with
    // the screen.
    lua.DoString("screen:Destroy() screen = nil first = nil");
  }
  EXPECT_EQ(Count(), before);
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
