/*
 * Drives the script-facing extension methods of the UI widgets and checks their effect on the C++
 * widgets. In the Lua tests, Put hands a widget to the fixture's state, a chunk adds listeners or
 * calls setters, and C++ then raises the widget's event or reads the property back. Globals left
 * by one chunk are read by later chunks of the same test, so the order of the chunks matters. The
 * text tests call TextExtends directly, without Lua.
 */
#include "kq/ulib/extends/widget_extends.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/text/font.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using engine::SceneObject;
using kq::ulib::TextExtends;
using Fit = engine::ContentSizeFitter::FitMode;

namespace {

class WidgetExtendsTest : public LauncherTest {
 protected:
  // Built anew with the fixture for each test, so globals such as heard and h1 do not leak from
  // one test into the next.
  script::State lua;
  template <class T>
  void Put(const std::string& name, const T& value) {
    lua.Globals().Set(base::Value(name), base::Value(value));
  }
};

// h1 and h2 are globals because a later chunk must pass the very same function values to
// RemoveClickListener; locals would be out of reach once their chunk ends.
TEST_F(WidgetExtendsTest, AClickReachesEveryListenerThroughOneForwarder) {
  const auto object = SceneObject::Create("button");
  const auto button = object->AddComponent<engine::Button>();
  Put("button", button);
  lua.DoString(R"(
    heard = ""
    h1 = function() heard = heard .. "1" end
    h2 = function() heard = heard .. "2" end
    same = button:AddClickListener(h1):AddClickListener(h2) == button
  )");
  EXPECT_EQ(lua.DoString("return same"), base::Value(true));
  // Two Lua listeners but one entry in onClick: that entry passes the click on, in the order the
  // listeners were added, which is why the text reads "12" and not "21".
  EXPECT_EQ(button->onClick.Count(), 1u);
  button->onClick.Invoke();
  EXPECT_EQ(lua.DoString("return heard"), base::Value("12"));

  lua.DoString("button:RemoveClickListener(h1)");
  // h2 still listens, so the forwarder has to stay.
  EXPECT_EQ(button->onClick.Count(), 1u);
  button->onClick.Add([] {});  // someone else's; goes with the last listener
  // heard still holds the text of the first click, so it is cleared before the removal; otherwise
  // the last check would see the old text.
  lua.DoString("heard = ''; button:RemoveClickListener(h2)");
  EXPECT_EQ(button->onClick.Count(), 0u);
  button->onClick.Invoke();
  EXPECT_EQ(lua.DoString("return heard"), base::Value(""));
}

TEST_F(WidgetExtendsTest, AListenerRemovedFromTheObjectLeavesNoSecondForwarder) {
  const auto object = SceneObject::Create("button");
  const auto button = object->AddComponent<engine::Button>();
  Put("button", button);
  Put("object", object);
  lua.DoString(R"(
    count = 0
    h1 = function() count = count + 1 end
    h2 = function() count = count + 10 end
    button:AddClickListener(h1)
    object:RemoveEventListener("button_click", h1)
    button:AddClickListener(h2)
  )");
  // h1 was removed through the object's general event interface, not through the button. The total
  // tells the cases apart: 10 is h2 once, 11 would mean h1 was still called, and 20 that a second
  // forwarder ran h2 twice.
  EXPECT_EQ(button->onClick.Count(), 1u);
  button->onClick.Invoke();
  EXPECT_EQ(lua.DoString("return count"), base::Value(10.0));
}

TEST_F(WidgetExtendsTest, ValueChangesArriveAsEventArguments) {
  const auto object = SceneObject::Create("controls");
  object->AddComponent<engine::RectTransform>();
  const auto slider = object->AddComponent<engine::Slider>();
  const auto toggle = SceneObject::Create("toggle")->AddComponent<engine::Toggle>();
  const auto field = SceneObject::Create("field")->AddComponent<engine::InputField>();
  const auto scroll = SceneObject::Create("scroll")->AddComponent<engine::ScrollRect>();
  Put("slider", slider);
  Put("toggle", toggle);
  Put("field", field);
  Put("scroll", scroll);
  // hear may be local, since the widgets' listeners keep it alive after the chunk; heard must be
  // global for the last DoString to read it.
  lua.DoString(R"(
    heard = {}
    local function hear(event)
      local line = event.Type
      for _, value in ipairs(event.Args) do line = line .. " " .. tostring(value) end
      heard[#heard + 1] = line
    end
    slider:AddValueChangedListener(hear)
    toggle:AddValueChangedListener(hear)
    field:AddChangedListener(hear):AddEndEditListener(hear)
    scroll:AddValueChangedListener(hear)
  )");
  // Turned off silently, whatever state it starts in, so that SetIsOn(true) below is a real change
  // and adds exactly one line.
  toggle->SetIsOnWithoutNotify(false);
  slider->SetValue(0.25f);
  toggle->SetIsOn(true);
  field->SetText("abc");
  field->onEndEdit.Invoke("done");
  // The vector arrives as two arguments, x and then y. All the numbers used here are exact in
  // binary, so a float turned into a Lua number still prints as 0.25 or 0.75 without a tail of
  // digits.
  scroll->onValueChanged.Invoke({0.5f, 0.75f});
  EXPECT_EQ(lua.DoString("return table.concat(heard, '|')"),
            base::Value("e_changed 0.25|e_changed true|e_changed abc|e_complete done|"
                        "e_changed 0.5 0.75"));
}

TEST_F(WidgetExtendsTest, NamedSettersSetOneNumberAndSpritesComeFromTextures) {
  const auto image = SceneObject::Create("image")->AddComponent<engine::Image>();
  Put("image", image);
  // Each setter writes its own property and returns the image. The origin setter is named after a
  // radial fill, yet it stores just the number 2 and leaves the horizontal method set before it.
  lua.DoString("image:SetFillHorizontal():SetTypeFilled():SetOriginRadia90TopRight()");
  EXPECT_EQ(image->GetFillMethod(), engine::FillMethod::Horizontal);
  EXPECT_EQ(image->GetFillOrigin(), 2);
  EXPECT_EQ(image->GetImageType(), engine::ImageType::Filled);

  auto texture = std::make_shared<engine::Texture2D>(64, 32);
  Put("texture", texture);
  // A texture is accepted in place of a sprite: it is wrapped in one that covers it whole, and the
  // true resizes the image's rectangle to match, here 64 by 32.
  lua.DoString("image:SetSprite(texture, true)");
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetRect(), (base::Rect{0, 0, 64, 32}));
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), (base::Vector2{64, 32}));
  // With nil there is no sprite to take a size from, so the size flag must do no harm here.
  lua.DoString("image:SetSprite(nil, true)");
  EXPECT_FALSE(image->GetSprite());
  EXPECT_EQ(lua.DoString("return image:SetTouchable(false):GetTouchable()"), base::Value(false));
}

TEST_F(WidgetExtendsTest, AutoSizeKeepsTheFitterWhileAnAxisFits) {
  const auto object = SceneObject::Create("text");
  const auto text = object->AddComponent<engine::Text>();
  TextExtends::SetAutoSizeHorizontal(*text, true);
  TextExtends::SetAutoSizeHorizontal(*text, false);
  // Neither axis fits any more, so the component itself is removed, not just set to unconstrained.
  // No frame runs in between: the removal has to show at once.
  EXPECT_FALSE(object->GetComponent<engine::ContentSizeFitter>());

  TextExtends::SetAutoSize(*text, true, true);
  // The vertical axis still fits, so the fitter survives and only its horizontal mode changes.
  TextExtends::SetAutoSizeHorizontal(*text, false);
  const auto fitter = object->GetComponent<engine::ContentSizeFitter>();
  ASSERT_TRUE(fitter);
  EXPECT_EQ(fitter->HorizontalFit(), Fit::Unconstrained);
  EXPECT_EQ(fitter->VerticalFit(), Fit::PreferredSize);
  TextExtends::SetAutoSize(*text, false, false);
  EXPECT_FALSE(object->GetComponent<engine::ContentSizeFitter>());
}

TEST_F(WidgetExtendsTest, LinesAreMeasuredInTheTextsWidthAndTheLastEndsWithItsCharacters) {
  const auto object = SceneObject::Create("text");
  const auto text = object->AddComponent<engine::Text>();
  text->SetFont(engine::Font::Default());
  text->SetFontSize(20);
  // 1000 is wide enough that lines break only at the newlines, and a height of 30 at font size 20
  // has room for one line. So the full count is 3 while the visible count is 1.
  text->GetRectTransform().SetSizeDelta({1000, 30});
  const std::string value = "first\nsecond\nthird";
  EXPECT_EQ(TextExtends::CalcTextLineCount(*text, value), 3);
  EXPECT_EQ(TextExtends::CalcTextLineCountVisible(*text, value), 1);  // truncated to the height

  // Line indices start at 0, so 1 is "second"; its width equals that of the word alone, so the
  // newline ending the line adds nothing.
  const float second = TextExtends::CalcTextLineWidth(*text, value, 1);
  EXPECT_FLOAT_EQ(second, TextExtends::CalcTextMaxWidth(*text, "second"));
  EXPECT_FLOAT_EQ(TextExtends::CalcTextLineWidth(*text, value, 2),
                  TextExtends::CalcTextMaxWidth(*text, "third"));
  // An index past the end or below zero gives 0 instead of throwing. For three lines the first
  // index out of range is 3, as the height check below uses.
  EXPECT_EQ(TextExtends::CalcTextLineWidth(*text, value, 5), 0);
  EXPECT_EQ(TextExtends::CalcTextLineWidth(*text, value, -1), 0);
  EXPECT_GT(TextExtends::CalcTextLineHeight(*text, value, 0), 0);
  EXPECT_EQ(TextExtends::CalcTextLineHeight(*text, value, 3), 0);

  // Two-byte characters: the text is longer in bytes than in characters laid out, and the last
  // line stops at the characters.
  EXPECT_FLOAT_EQ(TextExtends::CalcTextLineWidth(*text, "a\n\u00e9\u00e9", 1),
                  TextExtends::CalcTextMaxWidth(*text, "\u00e9\u00e9"));
}

}  // namespace
