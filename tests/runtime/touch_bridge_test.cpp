#include "runtime/ui/touch_bridge.h"
#include "kq/core/util.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/gestures.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/runtime.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::Input;
using engine::SceneObject;

namespace {

class TouchBridgeTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
  TouchBridgeTest() {
    kq::Util::Init();
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    bridge = boot->AddComponent<TouchBridge>();
    Run(R"(
      heard = ""
      function Listening(mark)
        local t = {}
        local function add(name) t[name] = function(self, ...)
          assert(self == t)
          local line = mark .. name
          for _, v in ipairs({...}) do
            line = line .. " " .. (type(v) == "number" and string.format("%g", v)
                                                          or string.format("%g,%g", v.x, v.y))
          end
          heard = heard .. line .. ";"
        end end
        for _, name in ipairs({"onFingerDown", "onFingerUp", "onFingerTap", "onFingerSwipe",
                               "onFingerHeldDown", "onFingerHeldUp", "onPinch", "onFingerDrag"}) do
          add(name)
        end
        return t
      end
    )");
  }
  void Step() override { engine::RunFrame(0.1); }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  static void Frame(double seconds = 0.1) { engine::RunFrame(seconds); }
  std::string Take() {
    const std::string heard = Run("local h = heard; heard = ''; return h").ToString();
    return heard;
  }

  Ref<SceneObject> boot;
  Ref<LuaManager> lua;
  Ref<TouchBridge> bridge;
};

TEST_F(TouchBridgeTest, GesturesReachTheTableOnlyWhileItIsAttached) {
  Input::TouchDown(0, {10, 10});
  Frame();
  Input::TouchUp(0, {10, 10});
  Frame();
  EXPECT_EQ(Take(), "");  // before Initialize

  Run("Framework.TouchBridge.Instance:Initialize(Listening('a.'))");
  Input::TouchDown(0, {10, 10});
  Frame();
  Input::TouchUp(0, {12, 10});
  Frame();
  EXPECT_EQ(Take(), "a.onFingerDown 10,10;a.onFingerUp 12,10;a.onFingerTap 12,10;");

  Run("Framework.TouchBridge.Instance:OnManagerDestroy()");
  Input::TouchDown(0, {10, 10});
  Frame();
  Input::TouchUp(0, {10, 10});
  Frame();
  EXPECT_EQ(Take(), "");

  Run(R"(
    local bridge = Framework.TouchBridge.Instance
    bridge:Initialize(Listening('x.'))
    bridge:Initialize(Listening('b.'))  -- the first is let go: no gesture twice
  )");
  Input::TouchDown(1, {5, 5});
  Frame();
  EXPECT_EQ(Take(), "b.onFingerDown 5,5;");
  bridge->Restart();
  Input::TouchUp(1, {5, 5});
  Frame();
  EXPECT_EQ(Take(), "");
}

TEST_F(TouchBridgeTest, SwipesHoldsDragsAndPinchesCarryTheirValues) {
  Run("Framework.TouchBridge.Instance:Initialize(Listening(''))");
  // A quick stroke: dragged, then lifted as a swipe with its movement.
  Input::TouchDown(0, {100, 100});
  Frame(0.05);
  Input::TouchMove(0, {180, 100});
  Frame(0.05);
  Input::TouchUp(0, {200, 100});
  Frame(0.05);
  EXPECT_EQ(Take(),
            "onFingerDown 100,100;onFingerDrag 180,100;onFingerUp 200,100;"
            "onFingerSwipe 200,100 100,0;");

  // A finger that stays is held, and its release is no tap.
  Input::TouchDown(0, {50, 50});
  for (int i = 0; i < 7; ++i) Frame(0.1);
  Input::TouchUp(0, {50, 50});
  Frame();
  EXPECT_EQ(Take(),
            "onFingerDown 50,50;onFingerHeldDown 50,50;onFingerUp 50,50;"
            "onFingerHeldUp 50,50;");

  // Two fingers that spread to twice their distance pinch by 2.
  Input::TouchDown(0, {100, 100});
  Input::TouchDown(1, {200, 100});
  Frame();
  Take();
  Input::TouchMove(1, {300, 100});
  Frame();
  EXPECT_EQ(Take(), "onFingerDrag 300,100;onPinch 2;");
}

TEST_F(TouchBridgeTest, AMissingFunctionReachesTheGestureDispatch) {
  Run("Framework.TouchBridge.Instance:Initialize({})");
  Input::TouchDown(0, {1, 1});
  Frame();
  EXPECT_FALSE(TakeErrors().empty());  // the frame logs what its input phase raised
}

}  // namespace
