/*
 * Drives buttons, toggles and sliders with simulated mouse and keyboard input on a small headless
 * window, and checks what they report, select and draw. The fixture sets up an event system and a
 * canvas with a raycaster; Make puts controls on that canvas, and Click and Key feed input and run
 * the frames that handle it. Pointer, selection and fades carry over from step to step within a
 * test, so the order of the steps matters.
 */
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Counts double clicks only, as a control of a game would.
struct DoubleButton : Button {
  int doubles = 0;
  // The count is taken first and the base handler is called whatever the count, so listeners of
  // onClick hear single and double clicks alike.
  void OnPointerClick(PointerEventData& data) override {
    if (data.clickCount == 2 && IsInteractable()) ++doubles;
    Button::OnPointerClick(data);
  }
};

class ControlsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include(
        [](Registry& types) { types.Class<DoubleButton, Button>("Test.DoubleButton"); });
  }
  // The pointer starts outside the window, so that no control is highlighted before a test moves
  // the mouse.
  ControlsTest() {
    Global<Window>().Open({.width = 100, .height = 80, .headless = true});
    events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
  }

  // An image with the control on it, from the bottom-left corner of the parent, in pixels.
  template <class T>
  Ref<T> Make(const std::string& name, Rect area, const Ref<Component>& parent = nullptr) {
    auto object = SceneObject::Create(name, &(parent ? parent : canvas)->GetTransform());
    auto image = object->AddComponent<Image>();
    Place(image->GetRectTransform(), area);
    return object->AddComponent<T>();
  }
  // With both anchors on the parent's corner the size delta is the full size, and with a zero
  // pivot the anchored position is the lower left corner. {10, 10, 40, 40} thus covers 10 to 50 on
  // both axes.
  static void Place(RectTransform& rect, Rect area) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Min());
  }
  // Time moves in fixed steps, so 8 frames are about 0.13 s, enough for a 0.1 s fade to finish.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // Press and release fall in separate frames, so that the controls see both. The pointer is left
  // where it clicked.
  static void Click(Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
    Input::ReleaseMouse(0);
    Frames();
  }
  static void Key(const std::string& key) {
    Keyboard::Press(key);
    Frames();
    Keyboard::Release(key);
    Frames();
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }

  Ref<EventSystem> events;
  Ref<Canvas> canvas;
};

TEST_F(ControlsTest, AButtonClicksInTheOrderOfItsListenersAndShowsItsStateOnScreen) {
  auto button = Make<Button>("Button", {10, 10, 40, 40});
  ColorBlock colors;
  colors.normalColor = {1, 1, 1, 1};
  colors.highlightedColor = {1, 0, 0, 1};
  colors.pressedColor = {0, 1, 0, 1};
  colors.disabledColor = {0, 0, 1, 1};
  button->SetColors(colors);
  std::vector<int> order;
  // Captured by value, i gives each listener its own number, so the list shows how often and in
  // which sequence they ran.
  for (int i = 0; i < 3; ++i) button->onClick.Add([&order, i] { order.push_back(i); });
  Frames();
  EXPECT_EQ(At(20, 20), (Color32{255, 255, 255, 255}));

  Input::MoveMouse({20, 20});
  Frames(8);  // the fade takes 0.1 s
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
  EXPECT_EQ(At(20, 20), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(button->GetTargetGraphic()->GetColor(), kWhite);  // the tint leaves the colour
  Input::PressMouse(0);
  Frames(8);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
  EXPECT_EQ(At(20, 20), (Color32{0, 255, 0, 255}));
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

  // Turned off by itself or by a group above it, it shows so and hears no clicks.
  button->SetInteractable(false);
  Frames(8);
  EXPECT_EQ(At(20, 20), (Color32{0, 0, 255, 255}));
  Click({20, 20});
  // The group is turned off before the button is turned on, so that from here the group alone
  // keeps the button disabled.
  auto group = canvas->Owner().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  button->SetInteractable(true);
  Click({20, 20});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
  group->SetIgnoreParentGroups(false);
  group->SetInteractable(true);
  Frames();
  EXPECT_NE(button->CurrentSelectionState(), SelectionState::Disabled);
  Click({20, 20});
  // Two clicks were accepted, with three listeners each; the two made while it was disabled added
  // nothing.
  EXPECT_EQ(order.size(), 6u);

  // A press that slides off and is let go elsewhere is no click.
  Input::MoveMouse({20, 20});
  Input::PressMouse(0);
  Frames();
  Input::MoveMouse({80, 70});
  Frames();
  // (80, 70) is outside the button's 10 to 50. Leaving it lifts the pressed state although the
  // mouse button is still down.
  EXPECT_FALSE(button->IsPressed());
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_EQ(order.size(), 6u);
}

TEST_F(ControlsTest, ASpriteSwapShowsTheSpriteOfEachState) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  auto pressed = Sprite::Create(texture, {0, 0, 2, 2});
  auto disabled = Sprite::Create(texture, {2, 2, 2, 2});
  auto button = Make<Button>("Button", {0, 0, 40, 40});
  button->transition = Transition::SpriteSwap;
  button->SetSpriteState({nullptr, pressed, disabled});
  const auto image = button->GetImage();
  ASSERT_TRUE(image);
  Frames();
  Input::MoveMouse({5, 5});
  Input::PressMouse(0);
  Frames();
  EXPECT_EQ(image->GetOverrideSprite(), pressed);
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_EQ(image->GetOverrideSprite(), nullptr);  // highlighted has none: the image's own
  button->SetInteractable(false);
  // No frame is run before this check: a sprite swap takes effect at once, without a fade.
  EXPECT_EQ(image->GetOverrideSprite(), disabled);
  button->SetEnabled(false);
  EXPECT_EQ(image->GetOverrideSprite(), nullptr);
}

TEST_F(ControlsTest, TogglesOfAGroupAreOnOneAtATime) {
  auto group = canvas->Owner().AddComponent<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  std::vector<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    // The toggles cover x from 0 to 20, 30 to 50 and 60 to 80, so clicks at 5 and 65 hit the first
    // and the last.
    auto toggle = Make<Toggle>("Toggle" + std::to_string(i), {float(i) * 30, 0, 20, 20});
    auto check = SceneObject::Create("Check", &toggle->GetTransform())->AddComponent<Image>();
    check->GetRectTransform().SetSizeDelta({10, 10});
    toggle->graphic = check;
    // The starting state is set silently and before the listener is added, so that heard holds
    // nothing from the set-up.
    toggle->SetIsOnWithoutNotify(i == 1);
    toggle->SetGroup(group);
    toggle->onValueChanged.Add(
        [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(toggle);
  }
  Frames();
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  EXPECT_EQ(toggles[0]->graphic->GetTint().a, 0);
  EXPECT_EQ(toggles[1]->graphic->GetTint().a, 1);

  Click({5, 5});
  // The old toggle is turned off first, so its listener runs before that of the new one.
  EXPECT_THAT(heard, testing::ElementsAre("1 off", "0 on"));
  Frames(8);
  EXPECT_EQ(toggles[0]->graphic->GetTint().a, 1);
  EXPECT_EQ(toggles[1]->graphic->GetTint().a, 0);
  heard.clear();
  Click({5, 5});  // the last one on stays on
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_THAT(heard, testing::IsEmpty());

  group->allowSwitchOff = true;
  Click({5, 5});
  EXPECT_THAT(heard, testing::ElementsAre("0 off"));
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[2]->SetIsOn(true);
  // Turning this one on takes the third off again, so one toggle is left active, not two.
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Ref<Toggle>>{toggles[1]}));
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());

  // Without a group it simply switches.
  toggles[2]->SetGroup(nullptr);
  heard.clear();
  Click({65, 5});
  Click({65, 5});
  EXPECT_THAT(heard, testing::ElementsAre("2 on", "2 off"));
}

TEST_F(ControlsTest, ASliderTakesTheValueUnderThePointerAndStepsWithTheKeys) {
  auto slider = Make<Slider>("Slider", {0, 0, 100, 20});
  auto area = SceneObject::Create("Area", &slider->GetTransform())->AddComponent<RectTransform>();
  Place(*area, {10, 0, 80, 20});  // the handle moves over 10 .. 90
  auto handle = Make<Image>("Handle", {0, 0, 10, 20}, area);
  auto fill = Make<Image>("Fill", {0, 0, 0, 20}, area);
  slider->SetHandleRect(&handle->GetRectTransform());
  slider->SetFillRect(&fill->GetRectTransform());
  slider->SetMaxValue(10);
  std::vector<float> heard;
  slider->onValueChanged.Add([&heard](float value) { heard.push_back(value); });
  Frames();

  Input::MoveMouse({30, 10});
  Input::PressMouse(0);
  Frames();
  // (30 - 10) / 80 is 0.25 of the area, and 0.25 of the range 0 to 10 is 2.5. Handle and fill are
  // placed through their anchors at that same fraction.
  EXPECT_FLOAT_EQ(slider->GetValue(), 2.5f);
  EXPECT_FLOAT_EQ(handle->GetRectTransform().AnchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->GetRectTransform().AnchorMax().x, 0.25f);
  Input::MoveMouse({31, 10});  // a slider drags from the first pixel
  Frames();
  Input::MoveMouse({200, 10});
  Frames();
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  // The press and the two moves report once each, the release adds nothing. The middle value is
  // (31 - 10) / 80 x 10 = 2.625.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(heard[1], 2.625f);

  // Pressed, it is selected: the keys along its axis step it by a tenth, or by 1.
  Key("left");
  EXPECT_FLOAT_EQ(slider->GetValue(), 9);
  slider->SetWholeNumbers(true);
  slider->SetValue(4.4f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 4);
  Key("right");
  EXPECT_FLOAT_EQ(slider->GetValue(), 5);

  // Reversed, the minimum is on the right.
  slider->SetDirection(Slider::Direction::RightToLeft);
  // The value 5 is half way from either end. The fill now reaches from the handle to the right
  // edge, so its lower anchor is the one that follows the value.
  EXPECT_FLOAT_EQ(handle->GetRectTransform().AnchorMin().x, 0.5f);
  EXPECT_FLOAT_EQ(fill->GetRectTransform().AnchorMin().x, 0.5f);
  // (25 - 10) / 80 is 0.1875 from the left, so 0.8125 from the minimum: 8.125, which whole numbers
  // make 8.
  Click({25, 10});
  EXPECT_FLOAT_EQ(slider->GetValue(), 8);
  slider->SetValueWithoutNotify(1);
  EXPECT_FLOAT_EQ(heard.back(), 8);
}

TEST_F(ControlsTest, TheArrowKeysMoveTheSelectionAndSubmitPressesIt) {
  auto top = Make<Button>("Top", {10, 50, 30, 20});
  auto bottom = Make<Button>("Bottom", {10, 10, 30, 20});
  auto side = Make<Toggle>("Side", {60, 50, 30, 20});
  side->SetIsOnWithoutNotify(false);
  events->firstSelectedGameObject = &top->Owner();
  int clicks = 0;
  bottom->onClick.Add([&clicks] { ++clicks; });
  Frames();
  Key("down");  // nothing was selected: the first is
  EXPECT_EQ(events->CurrentSelectedGameObject(), Ref<SceneObject>(&top->Owner()));
  EXPECT_EQ(top->CurrentSelectionState(), SelectionState::Highlighted);
  Key("down");
  EXPECT_EQ(events->CurrentSelectedGameObject(), Ref<SceneObject>(&bottom->Owner()));
  EXPECT_EQ(top->CurrentSelectionState(), SelectionState::Normal);
  Key("down");  // nothing below
  // The key without a target left the selection on Bottom, so return presses that button.
  Key("return");
  EXPECT_EQ(clicks, 1);
  Key("up");
  Key("right");
  EXPECT_EQ(events->CurrentSelectedGameObject(), Ref<SceneObject>(&side->Owner()));
  Key("space");
  EXPECT_TRUE(side->IsOn());

  // A press elsewhere selects what it presses, or nothing.
  Click({20, 60});
  EXPECT_EQ(events->CurrentSelectedGameObject(), Ref<SceneObject>(&top->Owner()));
  // (95, 5) is to the right of Side and below Bottom, so nothing is hit and the selection is
  // cleared.
  Click({95, 5});
  EXPECT_FALSE(events->CurrentSelectedGameObject());
}

TEST_F(ControlsTest, ASubclassTakesOverAHandlerAndKeepsTheRest) {
  auto button = Make<DoubleButton>("Double", {0, 0, 40, 40});
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  Frames();
  Click({5, 5});
  Click({5, 5});
  Click({5, 5});
  // Clicks this close together count up as 1, 2, 3, and only the second matches clickCount == 2.
  // The override passes all three on, so clicks reaches 3.
  EXPECT_EQ(button->doubles, 1);
  EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, ScriptsBuildControlsAndHearThem) {
  script::State lua;
  // Positions count from the middle of the 100 x 80 canvas, so the controls are centred at x 20,
  // 50 and 80. What the later calls read is left global, because a Lua local ends with its chunk.
  // maxValue is raised before value, so that 3 is within the range.
  lua.DoString(R"(
    local canvas = Engine.Canvas.FindObjectOfType and nil
    local root = Engine.SceneObject.Find("Canvas")
    local function make(class, name, x)
      local object = Engine.SceneObject.New(name, root.transform)
      local image = object:AddComponent(Engine.Image)
      image.rectTransform.anchoredPosition = Engine.Vector2.New(x, 0)
      image.rectTransform.sizeDelta = Engine.Vector2.New(20, 20)
      return object:AddComponent(class)
    end
    heard = {}
    button = make(Engine.Button, "Button", -30)
    button.onClick:AddListener(function() heard[#heard + 1] = "click" end)
    button.onClick:AddListener(function() heard[#heard + 1] = "again" end)
    toggle = make(Engine.Toggle, "Toggle", 0)
    toggle.onValueChanged:AddListener(function(on) heard[#heard + 1] = tostring(on) end)
    slider = make(Engine.Slider, "Slider", 30)
    slider.onValueChanged:AddListener(function(v) heard[#heard + 1] = tostring(v) end)
    slider.maxValue = 4
    slider.value = 3
    colors = button.colors
    colors.pressedColor = Engine.Color.New(1, 0, 0, 1)
    button.colors = colors
    state = button.currentSelectionState
  )",
               "controls");
  Frames();
  Click({50 - 30, 40});
  Click({50, 40});
  // The slider comes first because the script itself sets its value, before any click. The toggle
  // starts on, so one click turns it off.
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')"), Value("3 click again false"));
  EXPECT_EQ(lua.DoString("return button.colors.pressedColor.g"), Value(0));
  EXPECT_EQ(lua.DoString("return Engine.SelectionState.Disabled"), Value(3));
  EXPECT_EQ(lua.DoString("return toggle.isOn"), Value(false));
}

}  // namespace
