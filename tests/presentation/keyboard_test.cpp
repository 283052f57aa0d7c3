/*
 * Drives the keyboard component from Lua, as game scripts would, and checks the visibility and
 * submit events they receive. With a window open the text comes from simulated typing and keys;
 * with the authoring setting on, a panel with an input field takes its place. Callbacks add to one
 * string, and reading it empties it, so each check covers what happened since the last one. The
 * order of events within that string is part of what is checked.
 */
#include "presentation/keyboard.h"

#include "kq/core/util.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/script/state.h"
#include "presentation/editor_input_field.h"
#include "presentation/empty_for_raycast.h"
#include "presentation/presentation.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// A keyboard component that the scripts drive as `keyboard`, noting what they hear in `heard`.
class KeyboardTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
  // The Lua manager is created first, since its state has to exist before the component can be
  // handed over and its callbacks registered.
  KeyboardTest() {
    kq::Util::Init();
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    keyboard = SceneObject::Create("Keyboard")->AddComponent<Framework::Keyboard>();
    lua->State()->Globals().Set(Value("keyboard"), Value(keyboard));
    Run(R"(
      heard = ""
      keyboard:RegOnVisibleChange(function(visible) heard = heard .. "visible:" .. tostring(visible) .. " " end)
      keyboard:RegOnSubmit(function(text) heard = heard .. "submit:" .. text .. " " end)
    )");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Reading also clears the record, so call it once per stage; a second call without new events
  // returns an empty text.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  // Left to the tests rather than the constructor, because one of them needs to run without a
  // window.
  static void OpenWindow() {
    Global<Window>().Open({.width = 100, .height = 80, .headless = true});
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // A frame follows both the press and the release, so the key is seen going down in one frame and
  // up in the next.
  static void Key(const std::string& key) {
    Keyboard::Press(key);
    Frames();
    Keyboard::Release(key);
    Frames();
  }

  Ref<Framework::LuaManager> lua;
  Ref<Framework::Keyboard> keyboard;
};

TEST_F(KeyboardTest, EnterFinishesEscapeCancelsAndLosingFocusEndsTheKeyboard) {
  OpenWindow();
  struct Case {
    const char* name;
    std::function<void()> end;
    const char* heard;
  };
  // The cases share one keyboard and run in turn, so each also shows that it can be opened again
  // after the one before. Enter reports hiding first and the text second; the other two endings
  // submit nothing.
  const Case cases[] = {
      {"enter", [] { Key("return"); }, "visible:false submit:hi yo "},
      {"escape", [] { Key("escape"); }, "visible:false "},
      {"focus",
       [] {
         Application::SetFocused(false);
         Frames();
         Application::SetFocused(true);
       },
       "visible:false "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Run("keyboard:Open('hi')");
    EXPECT_TRUE(Input::TextInputActive());
    Frames();
    EXPECT_EQ(Heard(), "visible:true ");
    // Adds to the opening text: "hi" becomes "hi yoo", and the backspace makes it "hi yo".
    Input::TypeText(" yoo");
    Frames();
    Key("backspace");
    test.end();
    Frames();
    EXPECT_EQ(Heard(), test.heard);
    // The edited text remains readable after all three endings, even when escape has cancelled the
    // input.
    EXPECT_EQ(Run("return keyboard.text").ToString(), "hi yo");
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_FALSE(Input::TextInputActive());
  }
}

TEST_F(KeyboardTest, ATapClosesItSilentlyAndTheNextOpeningReportsNoVisibility) {
  OpenWindow();
  Run("keyboard:Open('')");
  Frames();
  EXPECT_EQ(Heard(), "visible:true ");
  // A tap ends the input without a visibility event, which leaves the component's last reported
  // status at visible. The next opening therefore reports nothing, and the next event is the
  // hiding caused by enter.
  Input::PressMouse(0);
  Frames();
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_FALSE(keyboard->IsOpen());
  EXPECT_FALSE(Input::TextInputActive());
  EXPECT_EQ(Heard(), "");
  // It still takes the last status it reported to be showing.
  Run("keyboard:Open('again')");
  Frames();
  EXPECT_EQ(Heard(), "");
  Key("return");
  EXPECT_EQ(Heard(), "visible:false submit:again ");

  // Opened and closed within one script, with no frame between, so the opening must not take
  // effect afterwards.
  Run("keyboard:Open('x'); keyboard:Close()");
  Frames();
  EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(KeyboardTest, InTheAuthoringToolThePanelBelowEditorOnlyStandsIn) {
  Settings<DeviceSettings>().editor = true;
  auto holder = SceneObject::Create("EditorOnly");
  auto panel = SceneObject::Create("Panel", &holder->GetTransform());
  // Hidden before its component is added and its fields are set; opening the keyboard is what
  // shows it.
  panel->SetActive(false);
  auto field = SceneObject::Create("Field", &panel->GetTransform())->AddComponent<InputField>();
  auto close = SceneObject::Create("Close", &panel->GetTransform())->AddComponent<Button>();
  auto stand = panel->AddComponent<Framework::EditorInputField>();
  Value self(stand);
  const Class* type = Types().Find("Framework.EditorInputField");
  // The two references are set by name through the type registry, so these strings must match the
  // registered member names letter for letter, odd spelling included.
  type->FindMember("_inputFiled")->Set(self, Value(field));
  type->FindMember("_closeButton")->Set(self, Value(close));

  // No window, so no keyboard of the window system.
  Run("keyboard:Open('typed')");
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(field->GetText(), "typed");
  // Opening the panel twice reports visibility twice, unlike the window's keyboard, which stays
  // silent if it already counts as showing.
  Run("keyboard:Open('again')");
  EXPECT_EQ(Heard(), "visible:true visible:true ");
  // Ending the field's edit submits its text and empties it.
  field->onEndEdit.Invoke(field->GetText());
  EXPECT_EQ(Heard(), "submit:again ");
  EXPECT_EQ(field->GetText(), "");
  // Submitting did not report a hiding; that comes from the close button, which also switches the
  // panel off.
  close->onClick.Invoke();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Heard(), "visible:false ");

  // Off the authoring tool, without a keyboard, opening does nothing.
  Settings<DeviceSettings>().editor = false;
  Run("keyboard:Open('x')");
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(Heard(), "");
}

TEST_F(KeyboardTest, TheRaycastCatcherTakesClicksAndDrawsNothing) {
  OpenWindow();
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  auto canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<GraphicRaycaster>();
  auto catcherObject = SceneObject::Create("Catcher", &canvasObject->GetTransform());
  auto catcher = catcherObject->AddComponent<Framework::EmptyForRaycast>();
  // Anchors and pivot keep their defaults. The test relies on the 40 by 40 area covering the
  // window's centre at (50, 40) but not (5, 5).
  catcher->GetRectTransform().SetSizeDelta({40, 40});
  auto button = catcherObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Frames();
  // The pointer moves before each press, and a frame separates press from release so that both are
  // seen. Of the two clicks, the first should reach the button.
  for (const Vector2 at : {Vector2{50, 40}, Vector2{5, 5}}) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
    Input::ReleaseMouse(0);
    Frames();
  }
  EXPECT_EQ(clicks, 1);
  // The catcher is hit although its mesh has no vertices, so hits depend on its rectangle and not
  // on what it draws.
  EXPECT_EQ(catcher->BuiltMesh().CurrentVertCount(), 0);
}

}  // namespace
