/*
 * Follows mouse input from the engine's event system to listeners that scripts put on a scene
 * object. Listening for a pointer event gives the object a ComPointHandler, which passes the
 * engine's calls to the object's dispatcher, and losing the last such listener takes the component
 * away again. The tests move a simulated mouse, run frames and compare the text that the script
 * function note() has gathered. They also cover removal and destruction in the middle of a frame.
 */
#include "kq/ulib/components/com_empty.h"
#include "kq/ulib/components/com_event_dispatcher.h"
#include "kq/ulib/components/com_point_handler.h"
#include "platform/base/system/global.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/live_components.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using engine::Input;
using engine::SceneObject;
using kq::ulib::ComEventDispatcher;
using kq::ulib::ComPointHandler;

namespace {

// A 40 x 40 invisible target at the bottom-left corner of a 100 x 80 screen, and scripts that
// write down what it hears in `heard`.
class PointHandlerTest : public LauncherTest {
 protected:
  PointHandlerTest() {
    base::Global<engine::Window>().Open({.width = 100, .height = 80, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The mouse starts outside the target, so that the first move onto it is heard as an enter.
    Input::MoveMouse({-1, -1});
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    target = SceneObject::Create("Target", &canvas->GetTransform());
    auto& rect = target->AddComponent<kq::ulib::ComEmpty>()->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({40, 40});
    lua.Globals().Set("target", base::Ref<SceneObject>(target));
    lua.DoString(R"(
      heard = {}
      function note(e)
        heard[#heard + 1] = e.Type .. ":" .. e.Args[1].pointerId
      end
      function Heard()
        local text = table.concat(heard, " ")
        heard = {}
        return text
      end
    )");
    Frame();
    Take();
  }

  // Reading also empties the record, so a check sees what was heard since the one before it.
  std::string Heard() { return lua.DoString("return Heard()").ToString(); }
  // A handler that is already doomed does not count here, though it stays on the object until the
  // frame ends. GetComponents() is what the tests use to see whether it has really gone.
  bool HasHandler() const { return bool(engine::LiveComponent<ComPointHandler>(*target)); }

  // The press and the release get a frame each, so the event system sees the button go down before
  // it sees it come up. The mouse stays at the point afterwards, and a second click there brings
  // no new enter.
  void Click(base::Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frame();
    Input::ReleaseMouse(0);
    Frame();
  }

  script::State lua;
  base::Ref<SceneObject> target;
};

TEST_F(PointHandlerTest, PointerListenersBringTheHandlerWhichForwardsTheEngineEvents) {
  lua.DoString(R"(
    target:AddEventListener("button_click", note)
    d = target:GetEventDispatcher()
  )");
  EXPECT_FALSE(HasHandler());  // not a pointer event
  lua.DoString(R"(
    for _, type in ipairs(kq.ulib.ComEventDispatcher.PointEventTypes) do
      d:AddEventListener(type, note)
    end
  )");
  EXPECT_TRUE(HasHandler());
  // Several event types now have listeners, but they share one handler; one for each type would
  // report a click several times.
  EXPECT_EQ(target->GetComponents(base::ClassOf<ComPointHandler>()).size(), 1u);

  Click({10, 10});
  EXPECT_EQ(Heard(), "e_enter:-1 e_down:-1 e_up:-1 e_click:-1");
  Input::MoveMouse({10, 10});
  Input::PressMouse(0);
  Frame();
  // Moving 20 pixels with the button down starts a drag. The point is still inside the 40 x 40
  // target, so the release counts as a click too, and it is heard between the up and the end of
  // the drag. The exit waits for the move to (90, 70).
  Input::MoveMouse({30, 10});
  Frame();
  Input::ReleaseMouse(0);
  Frame();
  Input::MoveMouse({90, 70});
  Frame();
  EXPECT_EQ(Heard(),
            "e_down:-1 e_drag_begin:-1 e_drag:-1 e_up:-1 e_click:-1 e_drag_end:-1 e_exit:-1");
}

TEST_F(PointHandlerTest, TheLastPointerListenerTakesTheHandlerAndOnceListenersCountAsUsed) {
  lua.DoString("target:AddEventListener('e_click', note) target:AddEventListener('e_up', note)");
  lua.DoString("target:RemoveEventListener('e_click', note)");
  // The frame gives a wrongly doomed handler time to go; the e_up listener must have kept it.
  Frame();
  EXPECT_TRUE(HasHandler());
  lua.DoString("target:RemoveEventListener('e_up', note)");
  EXPECT_FALSE(HasHandler());  // doomed already, gone at the end of the frame
  Frame();
  EXPECT_TRUE(target->GetComponents(base::ClassOf<ComPointHandler>()).empty());
  Click({10, 10});
  EXPECT_EQ(Heard(), "");

  // A once-listener for downs: the first down uses it up and the handler goes with it.
  lua.DoString("target:Once('e_down', note)");
  Click({10, 10});
  EXPECT_EQ(Heard(), "e_down:-1");
  EXPECT_FALSE(HasHandler());
  Click({10, 10});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointHandlerTest, AListenerAddedInTheFrameThatDoomedTheHandlerGetsANewOne) {
  lua.DoString(R"(
    target:AddEventListener("e_click", note)
    target:RemoveEventListener("e_click", note)
    target:AddEventListener("e_click", note)
  )");
  // No frame ran between the removal and the second add, so the doomed handler was still on the
  // object then. After this frame the old one is gone and the new one must be left.
  Frame();
  EXPECT_TRUE(HasHandler());
  EXPECT_EQ(target->GetComponents(base::ClassOf<ComPointHandler>()).size(), 1u);
  Click({10, 10});
  EXPECT_EQ(Heard(), "e_click:-1");
}

TEST_F(PointHandlerTest, SpritesListenThroughTheirObjectsDispatcherAndReachItsAnimator) {
  EXPECT_EQ(lua.DoString(R"(
    sprite = kq.ulib.Sprite3D.New(target)
    assert(sprite:GetEventDispatcher() == nil and sprite:GetAnimator() == nil)
    sprite:GetEventDispatcher(true):AddEventListener("e_click", note)
    local animator = sprite:GetAnimator(true)
    return animator == target:GetAnimator() and animator.layerCount == 0
  )"),
            base::Value(true));
  Click({10, 10});
  EXPECT_EQ(Heard(), "e_click:-1");
}

TEST_F(PointHandlerTest, DataMadeOutsideTheEventSystemIsHandedOnToo) {
  lua.DoString("target:AddEventListener('e_click', note)");
  engine::PointerEventData data;
  // An id of 7 cannot come from the simulated mouse, whose events carry -1, so the text shows that
  // this very data arrived.
  data.pointerId = 7;
  engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
      target, data, &engine::IPointerClickHandler::OnPointerClick);
  EXPECT_EQ(Heard(), "e_click:7");
}

TEST_F(PointHandlerTest, ADestroyedObjectInsideItsOwnListenerEndsQuietly) {
  lua.DoString(R"(
    target:Once("e_click", function(e) note(e) Engine.Object.Destroy(target) end)
  )");
  Click({10, 10});
  EXPECT_EQ(Heard(), "e_click:-1");
  // The listener writes its note before it destroys the object, so the text is complete. The
  // object goes when the frame of the release ends, and the reference then tests as empty.
  EXPECT_FALSE(target);
}

}  // namespace
