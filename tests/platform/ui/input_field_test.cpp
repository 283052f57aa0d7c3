/*
 * Drives a text field through simulated mouse, keyboard and typed text, then checks its text,
 * focus, events, script access and drawn pixels. The fixture opens a headless window with an event
 * system and a canvas, and MakeField builds the field under that canvas. Input goes into global
 * state that takes effect when a frame runs, so the helpers run frames after changing it. Typed
 * text reaches a field while it is focused, which the tests bring about with a click or, from a
 * script, with ActivateInputField.
 */
#include "platform/engine/ui/input_field.h"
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
#include "platform/engine/ui/text.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Types in capitals whatever is pressed.
struct ShoutingField : InputField {
  // Characters outside a to z pass unchanged, so digits still reach the base class, which does the
  // filtering. For 'b', 98 - 97 + 65 gives 66, 'B'.
  void Append(char32_t c) override { InputField::Append(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }
};

// A white field of 180 x 30 pixels at (10, 10) of a 200 x 80 screen, with a black text over all of
// it and a grey placeholder.
class InputFieldTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include(
        [](Registry& types) { types.Class<ShoutingField, InputField>("Test.ShoutingField"); });
  }
  InputFieldTest() {
    Global<Window>().Open({.width = 200, .height = 80, .headless = true});
    events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    // Outside the screen, so that no control lies under the pointer until a test moves it.
    Input::MoveMouse({-1, -1});
  }

  template <class T = InputField>
  Ref<T> MakeField() {
    auto object = SceneObject::Create("Field", &canvas->GetTransform());
    auto back = object->AddComponent<Image>();
    RectTransform& rect = back->GetRectTransform();
    // With anchors and pivot in the lower-left corner the anchored position is that corner, so the
    // field covers x 10 to 190 and y 10 to 40. The click and pixel positions in the tests rely on
    // this.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({180, 30});
    rect.SetAnchoredPosition({10, 10});
    auto field = object->AddComponent<T>();
    auto placeholder = MakeText("Placeholder", object);
    auto text = MakeText("Text", object);
    placeholder->SetText("Name");
    placeholder->SetColor({0.5f, 0.5f, 0.5f, 1});
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
  }
  static Ref<Text> MakeText(const std::string& name, const Ref<SceneObject>& parent) {
    auto text = SceneObject::Create(name, &parent->GetTransform())->AddComponent<Text>();
    text->SetColor(kBlack);
    text->SetFontSize(20);
    RectTransform& rect = text->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return text;
  }
  // The fixed step makes time countable in frames: 30 of them are half a second.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // Press and release fall in separate frames, so that a frame sees both states. The pointer stays
  // at `at` afterwards.
  static void Click(Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frames();
    Input::ReleaseMouse(0);
    Frames();
  }
  // The key is down for one frame and up for the next, so a modifier has to be pressed and
  // released around the call.
  static void Key(const std::string& key) {
    Keyboard::Press(key);
    Frames();
    Keyboard::Release(key);
    Frames();
  }
  static void Type(const std::string& text) {
    Input::TypeText(text);
    Frames();
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }

  Ref<EventSystem> events;
  Ref<Canvas> canvas;
};

TEST_F(InputFieldTest, AClickFocusesTheFieldWhichTakesTypedTextAndKeysUntilReturnEndsTheEdit) {
  auto field = MakeField();
  std::vector<std::string> heard;
  field->onValueChanged.Add([&](const std::string& text) { heard.push_back("a " + text); });
  field->onValueChanged.Add([&](const std::string& text) { heard.push_back("b " + text); });
  field->onEndEdit.Add([&](const std::string& text) { heard.push_back("end " + text); });
  Frames();
  EXPECT_TRUE(field->GetPlaceholder()->IsEnabled());
  Click({100, 25});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(Input::TextInputActive());

  Type("héllo");
  EXPECT_EQ(field->GetText(), "héllo");
  // Counted in characters, not bytes: the é alone takes two bytes in UTF-8.
  EXPECT_EQ(field->GetCaretPosition(), 5);
  EXPECT_FALSE(field->GetPlaceholder()->IsEnabled());
  EXPECT_EQ(field->GetTextComponent()->GetText(), "héllo");
  // Leaves "héll" with the caret at 4; the two steps left put it at 2, where the X goes in.
  Key("backspace");
  Key("left");
  Key("left");  // the arrows move the caret, not the selection of controls
  EXPECT_EQ(events->CurrentSelectedGameObject().Get(), &field->Owner());
  Type("X");
  EXPECT_EQ(field->GetText(), "héXll");
  // Shift stays down over the home key, which selects from the caret at 3 back to the start,
  // "héX".
  Keyboard::Press("left shift");
  Key("home");
  Keyboard::Release("left shift");
  Type("<");  // over the selection, and text rather than mark-up
  EXPECT_EQ(field->GetText(), "<ll");
  Key("delete");
  Key("end");
  Key("delete");  // nothing after the end
  EXPECT_EQ(field->GetText(), "<l");

  Key("return");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Input::TextInputActive());
  Type("more");  // nobody types into a field that lost its focus
  EXPECT_EQ(field->GetText(), "<l");
  // The five letters typed at once count as one change, heard by both listeners in the order they
  // were added. The last delete removed nothing and is absent.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"a héllo", "b héllo", "a héll", "b héll", "a héXll",
                                      "b héXll", "a <ll", "b <ll", "a <l", "b <l", "end <l"}));
}

TEST_F(InputFieldTest, TheKeysOfAFocusedFieldNeitherMoveTheSelectionNorSubmit) {
  auto field = MakeField();
  auto above = SceneObject::Create("Above", &canvas->GetTransform());
  auto image = above->AddComponent<Image>();
  image->GetRectTransform().SetAnchorMin({0, 0});
  image->GetRectTransform().SetAnchorMax({0, 0});
  image->GetRectTransform().SetPivot({0, 0});
  image->GetRectTransform().SetSizeDelta({180, 20});
  image->GetRectTransform().SetAnchoredPosition({10, 50});
  int clicks = 0;
  above->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
  Frames();
  Click({100, 25});
  Type("ab");
  // In the focused field this sends the caret from 2 to the start, which the position of 0 below
  // shows.
  Key("up");
  Key("return");  // ends the edit, and only that
  EXPECT_EQ(events->CurrentSelectedGameObject().Get(), &field->Owner());
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->GetCaretPosition(), 0);
  // Unfocused, the field lets the keys move the selection again.
  Key("up");
  EXPECT_EQ(events->CurrentSelectedGameObject().Get(), above.Get());
  Key("return");
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFieldTest, AHeldKeyRepeatsAfterAMoment) {
  auto field = MakeField();
  Frames();
  Click({100, 25});
  Type("abcdefghijklmnopqrstuvwxyz");
  // Stays down over 60 frames, one second, in which the first deletion is followed by a pause and
  // then by repeats.
  Keyboard::Press("backspace");
  Frames(29);  // under half a second: one
  EXPECT_EQ(field->GetText().size(), 25u);
  Frames(31);
  const size_t left = field->GetText().size();
  EXPECT_LT(left, 20u);
  Keyboard::Release("backspace");
  Frames(30);
  EXPECT_EQ(field->GetText().size(), left);
}

TEST_F(InputFieldTest, EscapeEndsTheEditWithTheTextItHadAndAClickElsewhereKeepsWhatWasTyped) {
  auto field = MakeField();
  field->SetText("abc");
  std::vector<std::string> heard;
  field->onValueChanged.Add([&](const std::string& text) { heard.push_back(text); });
  field->onEndEdit.Add([&](const std::string& text) { heard.push_back("end " + text); });
  Frames();
  Click({100, 25});
  Type("zz");  // focus selects all, so typing replaces it
  Key("escape");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->GetText(), "abc");

  Click({100, 25});
  Type("q");
  Click({100, 70});  // off the field: it loses the selection and its focus
  EXPECT_FALSE(field->IsFocused());
  // Escape puts "abc" back as a change of its own before the end is reported; the click elsewhere
  // reports the end without a further change.
  EXPECT_EQ(heard, (std::vector<std::string>{"zz", "abc", "end abc", "q", "end q"}));
}

TEST_F(InputFieldTest, EachContentTypeTakesItsCharactersAndAPasswordShowsAsterisks) {
  // `kept` is the stored text and `shown` what the text component displays; they differ for
  // Password and Pin. A limit of 0 means no limit.
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string typed, kept, shown;
  };
  using C = InputField::ContentType;
  auto field = MakeField();
  Frames();
  Click({100, 25});
  // Refused characters drop out one by one and the rest goes on: "-12-a3" loses its second minus
  // and the a, which leaves "-123". The Name type also changes case and drops the second space and
  // the second apostrophe. The newline in the first case must not end the edit, as the field stays
  // focused through the whole loop.
  for (const Case& c : {
           Case{C::Standard, 0, "a <b>\n", "a <b>", "a <b>"},
           Case{C::Standard, 3, "abcdef", "abc", "abc"},
           Case{C::IntegerNumber, 0, "-12-a3", "-123", "-123"},
           Case{C::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
           Case{C::Alphanumeric, 0, "a b_c9", "abc9", "abc9"},
           Case{C::Name, 0, "jOHN  o'ne'il", "John O'neil", "John O'neil"},
           Case{C::EmailAddress, 0, "a@b@c..d", "a@bc.d", "a@bc.d"},
           Case{C::Password, 0, "secret", "secret", "******"},
           Case{C::Pin, 0, "12a3", "123", "***"},
       }) {
    SCOPED_TRACE(c.typed);
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->SetText("");
    Type(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
    EXPECT_EQ(field->GetTextComponent()->GetText(), c.shown);
  }
  // A limit cuts what is there, and what scripts set meets the content type too.
  field->SetContentType(C::IntegerNumber);
  field->SetCharacterLimit(0);
  field->SetText("4x5y6");
  EXPECT_EQ(field->GetText(), "456");
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->GetText(), "45");
  EXPECT_EQ(field->GetKeyboardType(), InputField::KeyboardType::NumberPad);
  // One rule set by itself no longer matches a named type, so the type turns to Custom.
  field->SetCharacterValidation(InputField::CharacterValidation::None);
  EXPECT_EQ(field->GetContentType(), C::Custom);
}

TEST_F(InputFieldTest, AFocusedFieldDrawsItsCaretAndItsSelection) {
  auto field = MakeField();
  // Two pixels wide from the field's left edge at 10, the caret covers column 11, which is read
  // below.
  field->caretWidth = 2;
  Frames();
  Click({100, 25});
  Frames();
  // An empty field shows its caret at the start of the first line, over the placeholder.
  EXPECT_EQ(At(11, 33), (Color32{50, 50, 50, 255}));
  Type("WWW");
  Keyboard::Press("left shift");
  Key("home");
  Keyboard::Release("left shift");
  Frames();
  const Color32 selected = At(12, 33);
  // Field and text are greys with equal red and blue, so the excess of blue comes from the
  // selection.
  EXPECT_GT(selected.b, selected.r + 30);
  // Away from the text the field shows its own colour, tinted as the pointer over it makes it.
  const Color32 back = At(185, 15);
  EXPECT_EQ(At(150, 33), back);
  // Unfocused, it draws neither.
  Key("return");
  Frames();
  EXPECT_EQ(At(150, 33), At(185, 15));
  const Color32 plain = At(12, 33);
  EXPECT_EQ(plain.r, plain.b);
}

TEST_F(InputFieldTest, ASubclassChangesWhatIsTypedAndScriptsHearTheField) {
  auto field = MakeField<ShoutingField>();
  Frames();
  Click({100, 25});
  Type("abc");
  EXPECT_EQ(field->GetText(), "ABC");
  Key("return");

  script::State lua;
  lua.DoString(R"(
    local field = Engine.SceneObject.Find("Canvas/Field"):GetComponent(Engine.InputField)
    heard = {}
    field.onValueChanged:AddListener(function(text) heard[#heard + 1] = text end)
    field.onEndEdit:AddListener(function(text) heard[#heard + 1] = "end " .. text end)
    field.contentType = Engine.InputFieldContentType.IntegerNumber
    field.text = "12x3"
    field.characterLimit = 5
    field:ActivateInputField()
    pin = Engine.InputFieldContentType.Pin
  )",
               "field");
  Frames();
  // Focus selects the whole text; the end key drops that selection, so the digits are added after
  // "123" and do not replace it.
  Key("end");
  // The limit of 5 lets 4 and 5 in and turns 6 and 7 away.
  Type("4567");
  Key("return");
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')").ToString(), "123 12345 end 12345");
  EXPECT_EQ(lua.DoString("return pin"), Value(8));
}

}  // namespace
