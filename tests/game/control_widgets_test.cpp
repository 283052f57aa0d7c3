/*
 * Works a dropdown, a slider and a switch in a headless window, using a simulated mouse and small
 * scripts. Script callbacks append words to one script global, heard, and the tests compare that
 * string, so the number and the order of calls are both checked. Input is handled when a frame
 * runs, so presses and releases are followed by frames before their effect is read. The fixture
 * sets up window, event system, canvas and script state before a test adds its widget.
 */
#include "game/game.h"
#include "game/widgets/dropdown_extensions.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/text.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace engine;
using Game::CustomDropDown, Game::DropdownExtend, Game::DropdownHelper, Game::ToggleHelper;

namespace {

// A 200 x 200 screen. A dropdown of 100 x 30 lies at (50, 150); its list template hangs below it
// with items 20 pixels high.
class ControlWidgetsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  // The pointer is parked outside the window so that no widget starts out under it. heard must
  // hold a string before a callback runs, because joining text to nil raises an error in Lua.
  ControlWidgetsTest() {
    Global<Window>().Open({.width = 200, .height = 200, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Input::MoveMouse({-1, -1});
    Run("heard = ''");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  std::string Heard() { return Run("return heard").ToString(); }
  Value SetGlobal(const std::string& name, const Value& value) {
    lua->State()->Globals().Set(Value(name), value);
    return value;
  }

  // Nests Label and Template in the dropdown, then Content, Item and Item Label inside the
  // Template. The component is added before its caption, item text and template are set; no frame
  // runs in between.
  template <class T>
  Ref<T> MakeDropdown() {
    auto object = SceneObject::Create("Dropdown", &canvas->GetTransform());
    Place(object->AddComponent<Image>()->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {50, 150},
          {100, 30});
    auto dropdown = object->AddComponent<T>();
    dropdown->captionText = MakeText("Label", object);
    auto list = SceneObject::Create("Template", &object->GetTransform());
    auto listImage = list->AddComponent<Image>();
    // Anchored along the dropdown's bottom edge with its pivot at the top, so the list covers y
    // 150 down to 0 and is as wide as the dropdown.
    Place(listImage->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150});
    auto content = SceneObject::Create("Content", &list->GetTransform());
    // 28 high around an item of 20, which leaves a margin of 4 above and below the items.
    Place(*content->AddComponent<RectTransform>(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 28});
    auto item = SceneObject::Create("Item", &content->GetTransform());
    Place(item->AddComponent<Image>()->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f},
          {0, 0}, {0, 20});
    item->AddComponent<Toggle>()->transition = Transition::None;
    dropdown->itemText = MakeText("Item Label", item);
    dropdown->templateRect = static_cast<RectTransform*>(&list->GetTransform());
    return dropdown;
  }
  static Ref<Text> MakeText(const std::string& name, const Ref<SceneObject>& parent) {
    auto text = SceneObject::Create(name, &parent->GetTransform())->AddComponent<Text>();
    // A label that took the pointer would cover the image beneath it and catch the clicks meant
    // for the control.
    text->raycastTarget = false;
    Place(text->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return text;
  }
  // Where the two anchors differ on an axis, size is added to the parent's span, so 0 means as
  // large as the parent; where they agree, it is the size itself.
  static void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // Press and release each get a frame of their own, so that the event system sees both changes.
  // The pointer then leaves, and the next frame notices that.
  static void Click(Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
    Input::ReleaseMouse(0);
    Frames();
    Input::MoveMouse({-1, -1});
  }

  Ref<Canvas> canvas;
  Ref<Framework::LuaManager> lua;
};

TEST_F(ControlWidgetsTest, TheHelperFillsTheDropdownByIdsReportsIdsAndTurnsTheArrow) {
  auto dropdown = MakeDropdown<DropdownExtend>();
  auto arrow = SceneObject::Create("Arrow", &dropdown->GetTransform());
  arrow->AddComponent<RectTransform>();
  SetGlobal("helper", Value(dropdown->Owner().AddComponent<DropdownHelper>()));
  Run(R"(
    helper.afterValueChg = function(id) heard = heard .. tostring(id) .. " " end
    helper:AddOptions({{id = "a", txt = "Red"}, {id = "b", txt = "Green"}, {id = "c", txt = "Blue"}})
  )");
  Frames();
  // Indexes count from 0. The map from index to id has strings as keys, while the map from id to
  // index holds numbers.
  EXPECT_EQ(Run("return helper.idxIdDict['0'] .. helper.idxIdDict['1'] .. helper.idxIdDict['2']"),
            Value("abc"));
  EXPECT_EQ(Run("return helper.idIsxDict.c"), Value(2));
  // Choosing by id also tells the listener, which receives the id and not the index.
  Run("helper:SetValue('b')");
  EXPECT_EQ(dropdown->GetValue(), 1);
  EXPECT_EQ(Heard(), "b ");

  // Opened by a click, the arrow turns over; picking an item turns it back.
  Click({100, 165});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Thirty frames are half a second, enough for the arrow's turn to finish.
  Frames(30);
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().y, -1);
  // The list starts at 150 with a margin of 4, so the items span 146 to 126, 126 to 106 and 106 to
  // 86. A click at 95 therefore picks the third, "c".
  Click({100, 95});
  EXPECT_EQ(Heard(), "b c ");
  Frames(30);
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalScale().y, 1);

  EXPECT_ERROR(Run("helper:SetValue('z')"), "\"z\"");
  // An option without an id joins the list, then raises.
  EXPECT_ERROR(Run("helper:AddTxtOption(nil, 'Grey')"), "id");
  EXPECT_EQ(dropdown->GetOptions().size(), 4u);
  EXPECT_EQ(dropdown->GetOptions().back()->text, "Grey");

  // Empty lists say so and leave no options; the current index then has no id.
  Run("helper:AddOptions({})");
  Run("helper:AddTxtList(nil)");
  Run("helper:AddImgList({})");
  // These three calls report an error without raising it, so the script goes on; the messages are
  // taken in the order of the calls.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("txt is null."),
                                                 testing::HasSubstr("txts is null."),
                                                 testing::HasSubstr("sprites is null.")));
  EXPECT_TRUE(dropdown->GetOptions().empty());
  EXPECT_ERROR(Run("return helper:GetCurSelect()"), "index 0");
}

TEST_F(ControlWidgetsTest, ACustomDropdownNumbersTheItemsOfEachOpening) {
  auto dropdown = MakeDropdown<CustomDropDown>();
  dropdown->AddOptions(std::vector<std::string>{"A", "B", "C", "D"});
  SetGlobal("dropdown", Value(dropdown));
  // The callback writes a "?" after the number if the item has no parent yet, so the plain "1 2 3
  // 4 " also shows that items are in the tree when it runs.
  Run(R"(
    dropdown.createItemCallBack = function(count, item) heard = heard .. count .. (item.transform.parent and "" or "?") .. " " end
    dropdown.onListDestroy = function() heard = heard .. "gone " end
  )");
  Frames();
  Click({100, 165});
  EXPECT_EQ(Heard(), "1 2 3 4 ");
  Click({5, 5});  // beside the list
  Frames(30);
  // Drops what the closing wrote, so that the second opening is compared alone and must count from
  // 1 again.
  Run("heard = ''");
  Click({100, 165});
  EXPECT_EQ(Heard(), "1 2 3 4 ");
}

TEST_F(ControlWidgetsTest, ASliderSaysWhenItIsLetGo) {
  auto object = SceneObject::Create("Slider", &canvas->GetTransform());
  Place(object->AddComponent<Image>()->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0},
        {200, 40});
  SetGlobal("slider", Value(object->AddComponent<Game::SlideExtend>()));
  Run("slider.afterValueChg = function() heard = heard .. 'up ' end");
  Input::MoveMouse({100, 20});
  Input::PressMouse(0);
  Frames();
  // The press by itself, in the middle of the slider, must not call back; the release does.
  EXPECT_EQ(Heard(), "");
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_EQ(Heard(), "up ");
}

// A switch: a toggle whose knob slides from x 10 (off) to x 90 (on) in half a second.
TEST_F(ControlWidgetsTest, TheSwitchSlidesItsKnobAndASilentChangeStopsTheSlide) {
  auto object = SceneObject::Create("Switch", &canvas->GetTransform());
  // Kept inactive while it is put together, so that the helper wakes with its knob, fill, range
  // and sprites already set.
  object->SetActive(false);
  Place(object->AddComponent<Image>()->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0},
        {100, 40});
  auto toggle = object->AddComponent<Toggle>();
  toggle->SetIsOnWithoutNotify(false);
  auto knob = SceneObject::Create("Knob", &object->GetTransform())->AddComponent<Image>();
  // The height of 7 is there to be kept: the helper may change x but must leave y alone.
  knob->GetRectTransform().SetAnchoredPosition({0, 7});
  auto fill = SceneObject::Create("Fill", &object->GetTransform())->AddComponent<Image>();
  auto texture = std::make_shared<Texture2D>(8, 4);
  // The sprites differ in width, 8 against 4, so the knob's size shows whether it was fitted to
  // the new sprite.
  auto onSprite = Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f});
  auto offSprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  auto helper = object->AddComponent<ToggleHelper>();
  helper->handler = &knob->GetRectTransform();
  helper->fill = fill;
  helper->minPosX = 10;
  helper->maxPosX = 90;
  helper->duration = 0.5f;
  helper->handleOnImg = onSprite;
  helper->handleOffImg = offSprite;
  object->SetActive(true);
  Frames();
  // On waking, the knob is put at its end at once; a slide of half a second would not have arrived
  // after one frame.
  EXPECT_EQ(knob->GetRectTransform().AnchoredPosition(), (Vector2{10, 7}));
  EXPECT_EQ(knob->GetSprite(), offSprite);
  EXPECT_EQ(fill->GetFillAmount(), 0);
  EXPECT_EQ(fill->GetImageType(), ImageType::Filled);

  SetGlobal("helper", Value(helper));
  // No frame runs before the checks, so the silent change has to move knob, sprite and fill within
  // the call.
  Run("helper:SetToggleIsOnSilently(true)");
  EXPECT_EQ(knob->GetRectTransform().AnchoredPosition(), (Vector2{90, 7}));
  EXPECT_EQ(knob->GetSprite(), onSprite);
  EXPECT_EQ(knob->GetRectTransform().SizeDelta(), (Vector2{8, 4}));
  EXPECT_EQ(fill->GetFillAmount(), 1);
  Run("helper:SetToggleIsOnSilently(true)");  // the same value: nothing moves
  EXPECT_EQ(knob->GetRectTransform().AnchoredPosition(), (Vector2{90, 7}));

  // A click slides it off over half a second; the sprite changes once it arrives.
  toggle->SetIsOn(false);
  // Ten frames are a sixth of a second, a third of the slide, so the knob must be strictly between
  // its ends.
  Frames(10);
  const float midway = knob->GetRectTransform().AnchoredPosition().x;
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 90);
  EXPECT_EQ(knob->GetSprite(), onSprite);
  // A silent change in the middle of the slide is where the knob stays.
  helper->SetToggleIsOnSilently(true);
  // Forty frames outlast the slide of half a second, so a slide still running would have pulled
  // the knob to 10 by now.
  Frames(40);
  EXPECT_EQ(knob->GetRectTransform().AnchoredPosition(), (Vector2{90, 7}));
  EXPECT_EQ(fill->GetFillAmount(), 1);
  EXPECT_EQ(knob->GetSprite(), onSprite);
  // An ordinary change slides again: the silent one ended that slide but did not turn sliding off.
  toggle->SetIsOn(false);
  Frames(40);
  EXPECT_EQ(knob->GetRectTransform().AnchoredPosition(), (Vector2{10, 7}));
  EXPECT_EQ(knob->GetSprite(), offSprite);

  // Without a knob it takes itself away.
  auto lone = SceneObject::Create("Lone", &canvas->GetTransform())->AddComponent<ToggleHelper>();
  // The reference turns false once the component is destroyed, which has happened by the end of
  // this frame.
  Frames();
  EXPECT_FALSE(lone);
}

}  // namespace
