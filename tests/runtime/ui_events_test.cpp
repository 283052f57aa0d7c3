#include "kq/core/util.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_data.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/runtime.h"
#include "runtime/ui/engine_event_listener.h"
#include "runtime/ui/event_trigger_listener.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class UIEventsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
  UIEventsTest() {
    kq::Util::Init();
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    triggers = boot->AddComponent<EventTriggerManager>();
    target = SceneObject::Create("target");
    lua->State()->Globals().Set(Value("target"), Value(target));
    Run("heard = ''");
  }
  void Step() override { engine::RunFrame(0.1); }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  Function Hear(const std::string& mark) {
    return Run("return function(...) heard = heard .. '" + mark +
               "' .. table.concat({...}, ',') .. ' ' end")
        .As<Function>();
  }
  std::string Heard() { return Run("return heard").ToString(); }

  Ref<SceneObject> boot, target;
  Ref<LuaManager> lua;
  Ref<EventTriggerManager> triggers;
};

TEST_F(UIEventsTest, AListenerHearsItsComponentsEventWithTheCurrentFunction) {
  const auto slider = target->AddComponent<engine::Slider>();
  auto listener = std::make_shared<EngineEventListener>(
      EngineEventListenerType::SliderOnValueChanged, *target, Hear("a"));
  EXPECT_TRUE(listener->IsSubscribed());
  slider->SetValue(0.5f);
  listener->listener = Hear("b");
  slider->SetValue(0.25f);
  EXPECT_EQ(Heard(), "a0.5 b0.25 ");

  listener->Destroy();
  listener->Destroy();
  EXPECT_EQ(slider->onValueChanged.Count(), 0u);
  slider->SetValue(1);
  EXPECT_EQ(Heard(), "a0.5 b0.25 ");

  // A failure inside Lua is logged and the control goes on.
  const auto button = target->AddComponent<engine::Button>();
  EngineEventListener failing("Button.onClick", *target,
                              Run("return function() error('x') end").As<Function>());
  EXPECT_NO_THROW(button->onClick.Invoke());
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find('x'), std::string::npos);
}

TEST_F(UIEventsTest, UnknownNamesAndMissingComponentsSubscribeNothing) {
  const auto toggle = target->AddComponent<engine::Toggle>();
  for (const char* name :
       {"slider.onValueChanged", "Slider.onValueChanged", "Toggle.OnValueChanged"}) {
    EngineEventListener listener(name, *target, Hear("x"));
    EXPECT_FALSE(listener.IsSubscribed()) << name;
    listener.Destroy();
    EXPECT_FALSE(listener.listener);
  }
  EXPECT_EQ(toggle->onValueChanged.Count(), 0u);
  EXPECT_EQ(Run(R"(
    local l = Framework.EngineEventListener.New(Framework.EngineEventListenerType.ToggleOnValueChanged,
                                                target, function(on) heard = heard .. tostring(on) end)
    return l ~= nil
  )"),
            Value(true));
  toggle->SetIsOn(false);
  EXPECT_EQ(Heard(), "false");
}

TEST_F(UIEventsTest, PointerListenersRunByPriorityAndAreNumberedAcrossKindsAndResets) {
  Run(R"(
    manager = Framework.EventTriggerManager.Instance
    first = manager:AddPointerClickListener(target, function() heard = heard .. "1" end)
    second = manager:AddPointerClickListener(target, function() heard = heard .. "2" end, true)
    third = manager:AddPointerClickListener(target, function() heard = heard .. "3" end, false)
    down = manager:AddPointerDownListener(target, function() heard = heard .. "d" end)
  )");
  EXPECT_EQ(Run("return string.format('%d %d %d %d', first, second, third, down)"),
            Value("1 2 3 4"));
  const auto listener = target->GetComponent<EventTriggerListener>();
  ASSERT_TRUE(listener);
  engine::PointerEventData data;
  listener->OnPointerClick(data);
  listener->OnPointerDown(data);
  EXPECT_EQ(Heard(), "213d");

  Run(R"(
    heard = ''
    manager:RemovePointerDownListener(target, first)  -- another kind: nothing
    manager:RemovePointerClickListener(target, first)
    manager:RemovePointerClickListener(target, first)
    manager:RemovePointerClickListener(target, 99)
  )");
  listener->OnPointerClick(data);
  EXPECT_EQ(Heard(), "23");

  // Missing objects and functions use up no number; the reset keeps the callbacks and the count.
  const auto gone = SceneObject::Create("gone");
  lua->State()->Globals().Set(Value("gone"), Value(gone));
  engine::DestroyNow(Value(gone));
  Run(R"(
    heard = ''
    zero = manager:AddPointerUpListener(gone, function() end)
    none = manager:AddPointerUpListener(target, nil)
    manager:Restart()
    manager:RemovePointerClickListener(target, second)
    later = manager:AddPointerExitListener(target, function() heard = heard .. "e" end)
  )");
  EXPECT_EQ(Run("return string.format('%d %d %d', zero, none, later)"), Value("0 0 5"));
  listener->OnPointerClick(data);
  listener->OnPointerExit(data);
  EXPECT_EQ(Heard(), "23e");
}

TEST_F(UIEventsTest, DelegatesCallTheFunctionWithTheirArgumentAndLetFailuresThrough) {
  Run(R"(
    local D = Framework.LuaDelageteCreator
    local function hear(v) heard = heard .. tostring(v) .. " " end
    D.Bool(hear)(true)
    D.Float(hear)(0.5)
    D.String(hear)("s")
    D.Void(function() heard = heard .. "v " end)()
    D.Vector2(function(v) heard = heard .. v.x .. "," .. v.y end)(Engine.Vector2.New(1, 2))
  )");
  EXPECT_EQ(Heard(), "true 0.5 s v 1,2");
  EXPECT_ANY_THROW(Run("Framework.LuaDelageteCreator.Void(function() error('boom') end)()"));
}

}  // namespace
