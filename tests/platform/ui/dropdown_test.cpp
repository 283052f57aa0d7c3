/*
 * Opens, picks from and closes dropdowns with simulated clicks, direct calls and a script, then
 * checks the value, the listeners, the objects made for the list and the pixels drawn.
 * MakeDropdown builds the control with a template list below it; showing the dropdown yields a
 * separate child, found by List, and a blocker on the canvas. Opening and closing fade over
 * several frames, so pixels and the list's removal are checked after 12 frames, while the value
 * changes with the click itself.
 */
#include "platform/engine/ui/dropdown.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Numbers the items of each open list from 1 and notes the list's end, as a game's decorations
// would.
struct CountingDropdown : Dropdown {
  std::vector<std::string> heard;
  // Set back when a list is destroyed, so a second list starts at "item 1" again instead of
  // carrying on from the first.
  int count = 0;
  Ref<DropdownItem> CreateItem(const Ref<DropdownItem>& itemTemplate) override {
    Ref<DropdownItem> item = Dropdown::CreateItem(itemTemplate);
    heard.push_back("item " + std::to_string(++count));
    return item;
  }
  void DestroyDropdownList(const Ref<SceneObject>& list) override {
    count = 0;
    heard.push_back("destroyed");
    Dropdown::DestroyDropdownList(list);
  }
  Ref<SceneObject> CreateBlocker(const Ref<Canvas>& root) override {
    heard.push_back("blocker");
    return Dropdown::CreateBlocker(root);
  }
};

// The same colours as the float ones that MakeDropdown gives the list and the item, as they read
// back from the screen.
constexpr Color32 kListColour{0, 0, 255, 255}, kItemColour{255, 255, 0, 255};

// A dropdown of 100 x 30 pixels on a 200 x 200 screen, whose template hangs 150 pixels below it:
// a blue list with a content of yellow items 20 pixels high.
class DropdownTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include(
        [](Registry& types) { types.Class<CountingDropdown, Dropdown>("Test.CountingDropdown"); });
  }
  DropdownTest() {
    Global<Window>().Open({.width = 200, .height = 200, .headless = true});
    events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
  }

  template <class T = Dropdown>
  Ref<T> MakeDropdown(float y) {
    auto object = SceneObject::Create("Dropdown", &canvas->GetTransform());
    auto back = object->AddComponent<Image>();
    // The control covers x from 50 to 150 and y from the given y to 30 above it.
    Place(back->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {50, y}, {100, 30});
    auto dropdown = object->AddComponent<T>();
    dropdown->captionText = MakeText("Label", object);

    auto list = SceneObject::Create("Template", &object->GetTransform());
    auto listImage = list->AddComponent<Image>();
    listImage->SetColor({0, 0, 1, 1});
    // Stretched between the control's lower corners with the pivot at its own top, the list is as
    // wide as the control and hangs from its lower edge. For y = 150 it reaches down to 0 and just
    // fits; for y = 20 it would reach -130.
    Place(listImage->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150});
    auto content = SceneObject::Create("Content", &list->GetTransform());
    Place(*content->AddComponent<RectTransform>(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 28});
    auto item = SceneObject::Create("Item", &content->GetTransform());
    auto itemImage = item->AddComponent<Image>();
    itemImage->SetColor({1, 1, 0, 1});
    Place(itemImage->GetRectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 20});
    // Without a transition the items are not tinted when selected or pointed at, so their pixels
    // can be compared with the plain yellow.
    item->AddComponent<Toggle>()->transition = Transition::None;
    dropdown->itemText = MakeText("Item Label", item);
    // The cast relies on the list having a RectTransform, which it has because an Image was added
    // to it above.
    dropdown->templateRect = static_cast<RectTransform*>(&list->GetTransform());
    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    return dropdown;
  }
  static Ref<Text> MakeText(const std::string& name, const Ref<SceneObject>& parent) {
    auto text = SceneObject::Create(name, &parent->GetTransform())->AddComponent<Text>();
    text->SetColor(kBlack);
    // Clicks pass through the label to the control or the item beneath it.
    text->raycastTarget = false;
    Place(text->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return text;
  }
  // The size is added to the span of the anchors: anchors {0, 1} and {1, 1} with size {0, 28} give
  // the parent's full width and a height of 28.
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
  // The pointer leaves the window after the click, so that the next frames find nothing under it.
  // Press and release each get a frame.
  static void Click(Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
    Input::ReleaseMouse(0);
    Frames();
    Input::MoveMouse({-1, -1});
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
  // Gives null while no list exists; the template does not match, as it has another name.
  static Ref<SceneObject> List(const Ref<Dropdown>& dropdown) {
    const Ref<Transform> list = dropdown->GetTransform().Find("Dropdown List");
    return list ? Ref<SceneObject>(&list->Owner()) : nullptr;
  }
  static std::vector<std::string> ItemNames(const Ref<SceneObject>& list) {
    std::vector<std::string> names;
    const Ref<Transform> content = list->GetTransform().Find("Content");
    for (int i = 0; i < content->ChildCount(); ++i) {
      SceneObject& item = content->Child(i).Owner();
      // Inactive children are left out, so the names are those of the items on show, in child
      // order.
      if (item.IsActive()) names.push_back(item.Name());
    }
    return names;
  }

  Ref<EventSystem> events;
  Ref<Canvas> canvas;
};

TEST_F(DropdownTest, AClickPopsUpTheListAboveAllAndPickingAnItemSetsTheValue) {
  auto dropdown = MakeDropdown(150);
  std::vector<int> heard;
  dropdown->onValueChanged.Add([&](int value) { heard.push_back(value); });
  // Adding 10 tells the second listener from the first: {2, 12} is one change, heard by both in
  // the order they were added.
  dropdown->onValueChanged.Add([&](int value) { heard.push_back(10 + value); });
  Frames();
  EXPECT_EQ(dropdown->captionText->GetText(), "Red");
  EXPECT_FALSE(dropdown->templateRect->Owner().IsActive());
  EXPECT_NE(At(100, 100), kItemColour);

  Click({100, 165});
  ASSERT_TRUE(dropdown->IsExpanded());
  const Ref<SceneObject> list = List(dropdown);
  ASSERT_TRUE(list);
  EXPECT_EQ(ItemNames(list),
            (std::vector<std::string>{"Item 0: Red", "Item 1: Green", "Item 2: Blue"}));
  EXPECT_TRUE(canvas->GetTransform().Find("Blocker"));
  Frames(12);  // faded in
  // The items stack down from the control, 20 pixels each, and the list shrinks to them.
  EXPECT_EQ(At(100, 140), kItemColour);
  // The list starts at the control's lower edge, 150. Counting down 20 pixels an item, 140 falls
  // in the first and 95 in the third, while 85 is already below the last.
  EXPECT_EQ(At(100, 95), kItemColour);
  EXPECT_NE(At(100, 85), kListColour);
  EXPECT_NE(At(100, 85), kItemColour);
  EXPECT_EQ(list->GetComponent<Canvas>()->SortingOrder(), 30000);
  // The selection is on the item of the current value.
  EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Item 0: Red");

  Click({100, 95});
  EXPECT_EQ(dropdown->GetValue(), 2);
  EXPECT_EQ(dropdown->captionText->GetText(), "Blue");
  EXPECT_EQ(heard, (std::vector<int>{2, 12}));
  // The blocker is gone right after the pick, while the list still has its fade to run.
  EXPECT_FALSE(canvas->GetTransform().Find("Blocker"));
  EXPECT_EQ(events->CurrentSelectedGameObject().Get(), &dropdown->Owner());
  Frames(12);  // faded out and gone
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_FALSE(List(dropdown));
  EXPECT_NE(At(100, 95), kItemColour);

  // A click beside the list closes it and picks nothing; picking the current item changes
  // nothing either.
  Click({100, 165});
  Frames(12);
  // (190, 10) is beside both the control and the list, where the blocker takes the click and
  // closes the list.
  Click({190, 10});
  EXPECT_FALSE(canvas->GetTransform().Find("Blocker"));
  Frames(12);
  EXPECT_FALSE(dropdown->IsExpanded());
  Click({100, 165});
  Frames(12);
  Click({100, 95});
  EXPECT_EQ(dropdown->GetValue(), 2);
  EXPECT_EQ(heard, (std::vector<int>{2, 12}));
}

TEST_F(DropdownTest, AListThatWouldLeaveTheScreenBelowOpensUpwards) {
  // The control covers y from 20 to 50, too low for a list of 150 pixels, so the list goes above
  // 50.
  auto dropdown = MakeDropdown(20);
  Frames();
  Click({100, 35});
  Frames(12);
  // The list rises from the control, its items still in order from its top.
  EXPECT_EQ(At(100, 60), kItemColour);
  // The third item is nearest the control and the first is at the top: 60 falls in the third and
  // 105 in the first, with 115 above them all.
  EXPECT_EQ(At(100, 105), kItemColour);
  EXPECT_NE(At(100, 115), kItemColour);
  EXPECT_NE(At(100, 10), kItemColour);
  Click({100, 55});
  EXPECT_EQ(dropdown->GetValue(), 2);
  // Opened again straight after the pick, without the 12 frames that the other test gives the old
  // list to fade.
  Click({100, 35});
  Frames(12);
  Click({100, 105});
  EXPECT_EQ(dropdown->GetValue(), 0);
}

TEST_F(DropdownTest, ImageOptionsShowTheirPicturesInTheCaptionAndTheItems) {
  auto dropdown = MakeDropdown(150);
  // Pictures at the left of the caption and of each item, 16 pixels wide.
  const auto picture = [](const Ref<SceneObject>& parent) {
    auto image = SceneObject::Create("Picture", &parent->GetTransform())->AddComponent<Image>();
    // Anchored to the parent's left edge at full height, the picture covers x from 50 to 66, so
    // the pixels read at x 55 lie in it.
    Place(image->GetRectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {16, 0});
    return image;
  };
  dropdown->captionImage = picture(Ref<SceneObject>(&dropdown->Owner()));
  dropdown->itemImage =
      picture(Ref<SceneObject>(&dropdown->templateRect->Find("Content/Item")->Owner()));
  auto texture = std::make_shared<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {1, 0, 1, 1});
  const auto sprite = Sprite::Create(texture, {0, 0, 2, 2});
  dropdown->ClearOptions();
  dropdown->AddOptions(std::vector<std::shared_ptr<Sprite>>{sprite});
  dropdown->AddOptions(Dropdown::Options{std::make_shared<OptionData>("Plain")});
  Frames();
  const Color32 magenta{255, 0, 255, 255};
  EXPECT_EQ(At(55, 165), magenta);
  EXPECT_TRUE(dropdown->captionImage->IsEnabled());
  Click({100, 165});
  Frames(12);
  EXPECT_EQ(At(55, 140), magenta);      // the first item's picture
  EXPECT_EQ(At(55, 120), kItemColour);  // the second has none
  Click({100, 120});
  // An option without a picture turns the caption's image off, so that the earlier picture does
  // not stay.
  EXPECT_FALSE(dropdown->captionImage->IsEnabled());
  EXPECT_EQ(dropdown->captionText->GetText(), "Plain");
}

TEST_F(DropdownTest, ASubclassHearsEachStepOfMakingAndDestroyingTheList) {
  auto dropdown = MakeDropdown<CountingDropdown>(150);
  Frames();
  Click({100, 165});
  Click({190, 10});
  Frames(12);
  dropdown->AddOptions(std::vector<std::string>{"Black"});
  // The second list is opened and closed by direct calls with no frame between, and still goes
  // through the same steps as the clicked one. The added option gives it a fourth item.
  dropdown->Show();
  dropdown->Hide();
  Frames(12);
  EXPECT_EQ(dropdown->heard, (std::vector<std::string>{"item 1", "item 2", "item 3", "blocker",
                                                       "destroyed", "item 1", "item 2", "item 3",
                                                       "item 4", "blocker", "destroyed"}));
}

TEST_F(DropdownTest, ABrokenTemplateIsAnErrorAndShowsNothing) {
  auto dropdown = MakeDropdown(150);
  CaptureLog();
  // The toggle straight below the template leaves no content to stack the items in.
  dropdown->templateRect->Find("Content/Item")->SetParent(dropdown->templateRect, false);
  Frames();
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("The dropdown template is not valid."));
}

TEST_F(DropdownTest, ScriptsFillShowAndHearTheDropdown) {
  auto dropdown = MakeDropdown(150);
  Frames();
  script::State lua;
  // With two options, 7 is past the last index; the value stays 1 and no change is heard.
  // SetValueWithoutNotify then goes to 0 in silence, so that the click on the second item below is
  // a real change. That leaves two reports: the 1 set here and the 1 picked.
  lua.DoString(R"(
    local dropdown = Engine.SceneObject.Find("Canvas/Dropdown"):GetComponent(Engine.Dropdown)
    heard = {}
    dropdown.onValueChanged:AddListener(function(value) heard[#heard + 1] = value end)
    dropdown:ClearOptions()
    cleared = dropdown.captionText.text
    dropdown:AddOptions({"one", Engine.OptionData.New("two")})
    dropdown.value = 1
    caption = dropdown.captionText.text
    dropdown.value = 7
    dropdown:SetValueWithoutNotify(0)
    count = #dropdown.options
    dropdown:Show()
    expanded = dropdown.expanded
  )",
               "dropdown");
  Frames(12);
  Click({100, 120});
  EXPECT_EQ(lua.DoString("return cleared"), Value(""));
  EXPECT_EQ(lua.DoString("return caption"), Value("two"));
  EXPECT_EQ(lua.DoString("return count"), Value(2));
  EXPECT_EQ(lua.DoString("return expanded"), Value(true));
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')").ToString(), "1 1");
  EXPECT_EQ(dropdown->GetValue(), 1);
}

}  // namespace
