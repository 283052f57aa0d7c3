/*
 * Simulates mouse presses on two images in a headless window and checks which sound names reach
 * the scripts' global OnPlaySound. A press goes through the event system and the canvas's
 * raycaster to the click component, which calls that Lua function by name. The script state keeps
 * the names in a list that is emptied each time a test reads it.
 */
#include "presentation/audio/click_audio.h"

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "presentation/presentation.h"
#include "runtime/host/manager.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

namespace {

using namespace Framework;
using engine::Input;

// Two 40 x 40 images side by side, one a button; the scripts' "OnPlaySound" writes down names.
class ClickAudioTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribePresentation); }

  ClickAudioTest() {
    base::Global<engine::Window>().Open({.width = 100, .height = 80, .headless = true});
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Parks the pointer outside both images, so nothing is under it before the first press.
    Input::MoveMouse({-1, -1});
    lua = engine::SceneObject::Create("boot")->AddComponent<Manager>()->AddComponent<LuaManager>();
    lua->State()->DoString(R"(
      played = {}
      function OnPlaySound(name) played[#played + 1] = name end
    )");
    const auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    plain = Make(canvas, "Plain", 0);
    button = Make(canvas, "Button", 50);
    button->AddComponent<engine::Button>();
  }

  static base::Ref<engine::SceneObject> Make(const base::Ref<engine::SceneObject>& canvas,
                                             const std::string& name, float x) {
    const auto object = engine::SceneObject::Create(name, &canvas->GetTransform());
    auto& rect = object->AddComponent<engine::Image>()->GetRectTransform();
    // With the anchors and the pivot in the same corner, the position is that corner's pixel: x =
    // 50 covers 50 to 90, so a press at 60 hits the button and one at 10 the plain image.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({40, 40});
    rect.SetAnchoredPosition({x, 0});
    return object;
  }

  void Press(base::Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    // Press and release each get a frame of their own, so that neither change is lost to the
    // other.
    engine::RunFrame(1.0 / 60);
    Input::ReleaseMouse(0);
    engine::RunFrame(1.0 / 60);
  }
  std::string Played() {
    return lua->State()
        ->DoString("local text = table.concat(played, ' ') played = {} return text")
        .ToString();
  }

  base::Ref<LuaManager> lua;
  base::Ref<engine::SceneObject> plain, button;
};

TEST_F(ClickAudioTest, APressPlaysTheNamedSoundUnlessTheButtonCannotBePressed) {
  const auto onPlain = plain->AddComponent<ClickAudio>();
  const auto onButton = button->AddComponent<ClickAudio>();
  // The custom name counts only with this flag; the plain image keeps it off and falls back to
  // "btn_common".
  onButton->useCustom = true;
  onButton->customSoundID = "btn_buy";
  Press({10, 10});
  Press({60, 10});
  EXPECT_EQ(Played(), "btn_common btn_buy");

  button->GetComponent<engine::Button>()->SetInteractable(false);
  Press({60, 10});
  button->GetComponent<engine::Button>()->SetInteractable(true);
  // Being interactable again, the button is now silenced by its disabled component alone, so the
  // two reasons are tested apart.
  button->GetComponent<engine::Button>()->SetEnabled(false);
  Press({60, 10});
  EXPECT_EQ(Played(), "");

  // Without the global, nothing; the press goes on.
  lua->State()->DoString("OnPlaySound = nil");
  Press({10, 10});
  lua->State()->DoString("function OnPlaySound(name) error('no ' .. name) end");
  Press({10, 10});
  // Covers both presses: the missing function logs nothing, and the failing one logs a single
  // error without stopping the test.
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Played(), "");
}

TEST_F(ClickAudioTest, ScriptsSetTheNames) {
  // The script reaches the image through this global and adds the component itself, so the check
  // on the default name sees a fresh one.
  lua->State()->Globals().Set("plain", plain);
  lua->State()->DoString(R"(
    local audio = plain:AddComponent(Framework.ClickAudio)
    assert(audio.soundName == Framework.ClickAudio.DefaultSound)
    audio.soundName = "btn_close"
  )");
  Press({10, 10});
  EXPECT_EQ(Played(), "btn_close");
}

}  // namespace
