/*
 * Registers the script methods of the UI widgets: images, texts, input fields, scroll views,
 * sliders, toggles and buttons. DescribeWidgetExtends is the way in; it runs one describing
 * function after another, and these open a class with Extend and fill its builder through shared
 * templates and tables of named values. The bound lambdas either call the widget directly or hand
 * over to the Extends classes of widget_extends.h. Setters and listener methods return through
 * Back, getters and measurements return their value.
 */
#include <span>

#include "kq/ulib/extends/families.h"
#include "kq/ulib/extends/widget_extends.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/text/font.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"

namespace kq::ulib {
namespace {

using families::Back;

// A setter that stands for one enumeration value: the scripts call it by name.
struct Named {
  // The method name as scripts call it, so renaming an entry breaks the scripts that use it. The
  // view must point at text that outlives the registration, as the literals below do.
  std::string_view name;
  // The enumerator's number. The setters cast it without a check, so it has to match the engine's
  // enumeration; the compiler will not notice a wrong one.
  int value;
};

// Adds one method without arguments for each table entry. `set` is called with the widget and the
// entry's number, and holds whatever cast the engine's setter needs, which lets one template serve
// enumerations of different types.
template <class W, class Set>
void AddNamed(base::ClassBuilder<W>& builder, std::span<const Named> table, Set set) {
  for (const Named& entry : table) {
    // The number and the setter are captured by value, so the method depends on neither the loop
    // variable nor the table once it is registered. For {"SetTypeTiled", 2} the script's call runs
    // set(self, 2).
    builder.Method(entry.name, [value = entry.value, set](W& self) {
      set(self, value);
      return Back(self);
    });
  }
}

// clang-format off
constexpr Named kImageTypes[] = {
    {"SetTypeSimple", 0}, {"SetTypeSliced", 1}, {"SetTypeTiled", 2}, {"SetTypeFilled", 3}};
// These choose only how the fill runs. Where it starts is a separate call from the table below,
// and neither call makes the other.
constexpr Named kFillMethods[] = {
    {"SetFillHorizontal", 0}, {"SetFillVertical", 1}, {"SetFillRadia90", 2},
    {"SetFillRadia180", 3}, {"SetFillRadia360", 4}};
// An origin's number has a meaning only together with the fill method, so numbers repeat:
// SetOriginHorizontalRight and SetOriginVerticalTop both pass 1. The order also differs between
// methods: left is 1 for the 180 entries but 3 for the 360 ones, where right is 1. Do not copy a
// row from one group to another without checking its number.
constexpr Named kFillOrigins[] = {
    {"SetOriginHorizontalLeft", 0}, {"SetOriginHorizontalRight", 1},
    {"SetOriginVerticalBottom", 0}, {"SetOriginVerticalTop", 1},
    {"SetOriginRadia90BottomLeft", 0}, {"SetOriginRadia90TopLeft", 1},
    {"SetOriginRadia90TopRight", 2}, {"SetOriginRadia90BottomRight", 3},
    {"SetOriginRadia180Bottom", 0}, {"SetOriginRadia180Left", 1},
    {"SetOriginRadia180Top", 2}, {"SetOriginRadia180Right", 3},
    {"SetOriginRadia360Bottom", 0}, {"SetOriginRadia360Right", 1},
    {"SetOriginRadia360Top", 2}, {"SetOriginRadia360Left", 3}};
// Each call replaces the whole style, so bold and italic together need the fourth entry; calling
// SetStyleBold and then SetStyleItalic leaves italic alone.
constexpr Named kFontStyles[] = {
    {"SetStyleNormal", 0}, {"SetStyleBold", 1}, {"SetStyleItalic", 2},
    {"SetStyleBoldAndItalic", 3}};
// Both overflow tables feed setters of their own, with different enumerations: 1 lets the text
// overflow in either, while 0 wraps lines in the first and truncates in the second.
constexpr Named kHorizontalOverflows[] = {{"SetHorizontalWrap", 0}, {"SetHorizontalOverflow", 1}};
constexpr Named kVerticalOverflows[] = {{"SetVerticalTruncate", 0}, {"SetVerticalOverflow", 1}};
// The number is row * 3 + column, rows from the top and columns from the left: middle right is 1 *
// 3 + 2 = 5.
constexpr Named kAlignments[] = {
    {"SetAlignTopLeft", 0}, {"SetAlignTopCenter", 1}, {"SetAlignTopRight", 2},
    {"SetAlignMiddleLeft", 3}, {"SetAlignMiddleCenter", 4}, {"SetAlignMiddleRight", 5},
    {"SetAlignBottomLeft", 6}, {"SetAlignBottomCenter", 7}, {"SetAlignBottomRight", 8}};
// The numbers skip 1, so an entry's number cannot be taken from its place in the table: Integer is
// the second entry and has 2.
constexpr Named kContentTypes[] = {
    {"SetContentTypeStandard", 0}, {"SetContentTypeInteger", 2}, {"SetContentTypeDecimal", 3},
    {"SetContentTypeAlpha", 4}, {"SetContentTypeName", 5}, {"SetContentTypeEmail", 6},
    {"SetContentTypePassword", 7}, {"SetContentTypePin", 8}};
// Skips 1 as well. This sets the input type alone, through a different setter from the content
// types above.
constexpr Named kInputTypes[] = {{"SetInputTypeStandard", 0}, {"SetInputTypePassword", 2}};
// This table and the next hold the same numbers, because both are cast to the one
// ScrollbarVisibility enumeration. They are separate since both go on the same class and the
// method names must say which bar is meant.
constexpr Named kHorizontalBars[] = {
    {"SetHorizontalFixed", 0}, {"SetHorizontalAuto", 1}, {"SetHorizontalAutoExpand", 2}};
constexpr Named kVerticalBars[] = {
    {"SetVerticalFixed", 0}, {"SetVerticalAuto", 1}, {"SetVerticalAutoExpand", 2}};
// clang-format on

// On graphics, whether pointer rays hit them.
template <class W>
void AddRayTarget(base::ClassBuilder<W>& builder) {
  // Registers the same two names as AddInteractable, but over a different property. A class should
  // get one of the two templates: graphics this one, controls the other.
  builder.Method("GetTouchable", [](W& self) { return self.raycastTarget; })
      .Method("SetTouchable",
              [](W& self, bool touchable) {
                self.raycastTarget = touchable;
                return Back(self);
              })
      .Names("touchable");
}

// On controls, whether they are interactable.
template <class W>
void AddInteractable(base::ClassBuilder<W>& builder) {
  // Goes through accessor functions, where the graphics' version reads and writes a plain field.
  // Input fields, sliders, toggles and buttons use it.
  builder.Method("GetTouchable", [](W& self) { return self.Interactable(); })
      .Method("SetTouchable",
              [](W& self, bool touchable) {
                self.SetInteractable(touchable);
                return Back(self);
              })
      .Names("touchable");
}

// Colour and material, which every graphic has.
template <class W>
void AddLook(base::ClassBuilder<W>& builder) {
  // SetColor here takes all four components and replaces the alpha too, unlike
  // GameObjectExtends::SetColor, which keeps it. A script that wants to change the tint alone has
  // to pass the current alpha along.
  builder.Method("GetColor", [](W& self) { return self.GetColor(); })
      .Method("SetColor",
              [](W& self, float r, float g, float b, float a) {
                self.SetColor({r, g, b, a});
                return Back(self);
              })
      .Names("r, g, b, a")
      .Method("GetMaterial", [](W& self) { return self.GetMaterial(); })
      .Method("SetMaterial",
              [](W& self, std::shared_ptr<engine::Material> material) {
                // The parameter is this call's own reference to the material, so it can be moved
                // on instead of being counted once more.
                self.SetMaterial(std::move(material));
                return Back(self);
              })
      .Names("material");
}

// `Extends` supplies the static functions that add and remove the listener for W, so the event
// wiring stays with each widget's class and only the script side is shared. Both template
// arguments have to be spelled out in the call, as `Extends` cannot be deduced from the builder.
template <class W, class Extends>
void AddValueChanged(base::ClassBuilder<W>& builder) {
  // A Names call describes the Method just before it and lists the parameters that follow `self`,
  // in their order. Keep the pairs together when inserting a method, or the names end up on the
  // wrong one.
  builder
      .Method("AddValueChangedListener",
              [](W& self, const base::Function& handler) {
                return Back(Extends::AddValueChangedListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)")
      .Doc(
          "The event's Args hold the new value: a slider's number, a toggle's state, or a "
          "scroll view's x and y")
      .Method("RemoveValueChangedListener",
              [](W& self, const base::Function& handler) {
                return Back(Extends::RemoveValueChangedListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)");
}

void DescribeImage(base::Registry& types) {
  using W = engine::Image;
  // One builder serves the whole function. The templates take it by reference, so what they add
  // lands on the same class as the chain below.
  auto builder = types.Extend<W>();
  AddRayTarget(builder);
  AddLook(builder);
  builder.Method("GetSprite", [](W& self) { return self.GetSprite(); })
      .Method("SetSprite",
              [](W& self, std::shared_ptr<engine::Sprite> sprite, bool setNativeSize) {
                // The first of two overloads of SetSprite: this one takes a sprite, the next a
                // plain texture. The explicit parameter types of the lambdas tell them apart, so
                // neither can become a generic lambda.
                return Back(ImageExtends::SetSprite(self, std::move(sprite), setNativeSize));
              })
      .Names("sprite, setNativeSize")
      .Method("SetSprite",
              [](W& self, std::shared_ptr<engine::Texture2D> texture, bool setNativeSize) {
                return Back(ImageExtends::SetSprite(self, std::move(texture), setNativeSize));
              })
      .Names("texture, setNativeSize")
      .Method("GetFillAmount", [](W& self) { return self.GetFillAmount(); })
      .Method("SetFillAmount",
              [](W& self, float amount) {
                self.SetFillAmount(amount);
                return Back(self);
              })
      .Names("amount")
      .Method("GetFillClockwise", [](W& self) { return self.GetFillClockwise(); })
      .Method("SetFillClockwise",
              [](W& self, bool clockwise) {
                self.SetFillClockwise(clockwise);
                return Back(self);
              })
      .Names("clockwise")
      .Method("GetFillCenter", [](W& self) { return self.GetFillCenter(); })
      .Method("SetFillCenter",
              [](W& self, bool fillCenter) {
                self.SetFillCenter(fillCenter);
                return Back(self);
              })
      .Names("fillCenter")
      .Method("GetPreserveAspect", [](W& self) { return self.GetPreserveAspect(); })
      .Method("SetPreserveAspect",
              [](W& self, bool preserveAspect) {
                self.SetPreserveAspect(preserveAspect);
                return Back(self);
              })
      .Names("preserveAspect");
  // The three tables end in three independent engine calls. To show an image half filled from the
  // left, a script calls SetTypeFilled, SetFillHorizontal, SetOriginHorizontalLeft and
  // SetFillAmount(0.5).
  AddNamed(builder, kImageTypes,
           [](W& self, int value) { self.SetImageType(static_cast<engine::ImageType>(value)); });
  AddNamed(builder, kFillMethods,
           [](W& self, int value) { self.SetFillMethod(static_cast<engine::FillMethod>(value)); });
  // No cast here: the origin is passed as a plain int, as its meaning changes with the fill
  // method.
  AddNamed(builder, kFillOrigins, [](W& self, int value) { self.SetFillOrigin(value); });
}

void DescribeRawImage(base::Registry& types) {
  using W = engine::RawImage;
  auto builder = types.Extend<W>();
  AddRayTarget(builder);
  AddLook(builder);
  builder.Method("GetTexture", [](W& self) { return self.GetTexture(); })
      .Method("SetTexture",
              [](W& self, std::shared_ptr<engine::Texture2D> texture, bool setNativeSize) {
                // The texture has to go in before SetNativeSize, which would otherwise size the
                // widget by the one it had before.
                self.SetTexture(std::move(texture));
                if (setNativeSize) self.SetNativeSize();
                return Back(self);
              })
      .Names("texture, setNativeSize")
      .Method("SetUVXY",
              [](W& self, float x, float y) { return Back(RawImageExtends::SetUVXY(self, x, y)); })
      .Names("x, y")
      .Method("SetUVWH",
              [](W& self, float width, float height) {
                // SetUVXY and SetUVWH each pass on two of the four numbers that SetUV takes at
                // once.
                return Back(RawImageExtends::SetUVWH(self, width, height));
              })
      .Names("width, height")
      .Method("SetUV", [](W& self, float x, float y, float w,
                          float h) { return Back(RawImageExtends::SetUV(self, x, y, w, h)); })
      .Names("x, y, w, h");
}

// Adds to a builder that DescribeText has opened, so it must not call Extend itself. It holds the
// plain properties, which map straight to the engine's accessors; whatever needs TextExtends is in
// DescribeText.
void DescribeTextAccessors(base::ClassBuilder<engine::Text>& builder) {
  using W = engine::Text;
  builder.Method("GetText", [](W& self) { return self.GetText(); })
      .Method("SetText",
              [](W& self, const std::string& value) {
                self.SetText(value);
                return Back(self);
              })
      .Names("value")
      .Method("GetFontSize", [](W& self) { return self.GetFontSize(); })
      .Method("SetFontSize",
              [](W& self, int fontSize) {
                self.SetFontSize(fontSize);
                return Back(self);
              })
      .Names("fontSize")
      .Method("GetFont", [](W& self) { return self.GetFont(); })
      .Method("SetFont",
              [](W& self, std::shared_ptr<engine::Font> font) {
                self.SetFont(std::move(font));
                return Back(self);
              })
      .Names("font")
      .Method("GetAlignByGeometry", [](W& self) { return self.GetAlignByGeometry(); })
      .Method("SetAlignByGeometry",
              [](W& self, bool alignByGeometry) {
                self.SetAlignByGeometry(alignByGeometry);
                return Back(self);
              })
      .Names("alignByGeometry")
      .Method("GetResizeTextForBestFit", [](W& self) { return self.GetResizeTextForBestFit(); })
      .Method("SetResizeTextForBestFit",
              [](W& self, bool resizeTextForBestFit) {
                self.SetResizeTextForBestFit(resizeTextForBestFit);
                return Back(self);
              })
      .Names("resizeTextForBestFit")
      .Method("GetResizeTextMinSize", [](W& self) { return self.GetResizeTextMinSize(); })
      .Method("SetResizeTextMinSize",
              [](W& self, int resizeTextMinSize) {
                self.SetResizeTextMinSize(resizeTextMinSize);
                return Back(self);
              })
      .Names("resizeTextMinSize")
      .Method("GetResizeTextMaxSize", [](W& self) { return self.GetResizeTextMaxSize(); })
      .Method("SetResizeTextMaxSize",
              [](W& self, int resizeTextMaxSize) {
                self.SetResizeTextMaxSize(resizeTextMaxSize);
                return Back(self);
              })
      .Names("resizeTextMaxSize")
      .Method("SetResizeText",
              [](W& self, bool resizeTextForBestFit, int resizeTextMinSize, int resizeTextMaxSize) {
                // Shorthand for the three single setters above. The two size limits are passed on
                // even when best fit is being switched off.
                self.SetResizeTextForBestFit(resizeTextForBestFit);
                self.SetResizeTextMinSize(resizeTextMinSize);
                self.SetResizeTextMaxSize(resizeTextMaxSize);
                return Back(self);
              })
      .Names("resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize")
      .Method("GetLineSpacing", [](W& self) { return self.GetLineSpacing(); })
      .Method("SetLineSpacing",
              [](W& self, float lineSpacing) {
                self.SetLineSpacing(lineSpacing);
                return Back(self);
              })
      .Names("lineSpacing");
  // Four tables with four different enumerations, hence one lambda with its own cast for each.
  AddNamed(builder, kFontStyles,
           [](W& self, int value) { self.SetFontStyle(static_cast<engine::FontStyle>(value)); });
  AddNamed(builder, kHorizontalOverflows, [](W& self, int value) {
    self.SetHorizontalOverflow(static_cast<engine::HorizontalWrapMode>(value));
  });
  AddNamed(builder, kVerticalOverflows, [](W& self, int value) {
    self.SetVerticalOverflow(static_cast<engine::VerticalWrapMode>(value));
  });
  AddNamed(builder, kAlignments,
           [](W& self, int value) { self.SetAlignment(static_cast<engine::TextAnchor>(value)); });
}

void DescribeText(base::Registry& types) {
  using W = engine::Text;
  using T = TextExtends;
  auto builder = types.Extend<W>();
  AddRayTarget(builder);
  AddLook(builder);
  DescribeTextAccessors(builder);
  // The setters are wrapped in lambdas because their result has to go through Back. The Calc
  // functions are bound by address: they take the widget first and their result goes to the script
  // as it is. Their Names therefore start at the second parameter, `value`.
  builder
      .Method("SetAutoSizeHorizontal",
              [](W& self, bool autoSize) { return Back(T::SetAutoSizeHorizontal(self, autoSize)); })
      .Names("autoSize")
      .Method("SetAutoSizeVertical",
              [](W& self, bool autoSize) { return Back(T::SetAutoSizeVertical(self, autoSize)); })
      .Names("autoSize")
      .Method("SetAutoSize",
              [](W& self, bool horizontal, bool vertical) {
                return Back(T::SetAutoSize(self, horizontal, vertical));
              })
      .Names("horizontal, vertical")
      .Method("GetTextWidth", [](W& self) { return T::GetTextWidth(self); })
      .Method("GetTextHeight", [](W& self) { return T::GetTextHeight(self); })
      .Method("CalcTextMaxWidth", &T::CalcTextMaxWidth)
      .Names("value")
      .Method("CalcTextMaxHeight", &T::CalcTextMaxHeight)
      .Names("value")
      .Method("CalcTextHeight", &T::CalcTextHeight)
      .Names("value")
      .Method("CalcTextLineCount", &T::CalcTextLineCount)
      .Names("value")
      .Method("CalcTextLineCountVisible", &T::CalcTextLineCountVisible)
      .Names("value")
      .Method("CalcTextCharCountVisible", &T::CalcTextCharCountVisible)
      .Names("value")
      .Method("CalcTextLineWidth", &T::CalcTextLineWidth)
      .Names("value, line")
      .Method("CalcTextLineHeight", &T::CalcTextLineHeight)
      .Names("value, line");
}

void DescribeInput(base::Registry& types) {
  using W = engine::InputField;
  using I = InputExtends;
  auto builder = types.Extend<W>();
  // An input field is a control, not a graphic: touchable means interactable here, and there are
  // no colour or material methods. Scripts reach the text widget inside it through
  // GetTextComponent.
  AddInteractable(builder);
  builder.Method("GetText", [](W& self) { return self.GetText(); })
      .Method("SetText",
              [](W& self, const std::string& value) {
                self.SetText(value);
                return Back(self);
              })
      .Names("value")
      .Method("GetTextComponent", [](W& self) { return self.GetTextComponent(); })
      .Method("GetHintComponent", &I::GetHintComponent)
      .Method("AddChangedListener",
              [](W& self, const base::Function& handler) {
                // Changed and end-edit listeners are two separate pairs. A handler added with one
                // must be removed with the remove method of the same pair.
                return Back(I::AddChangedListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)")
      .Doc("The event's Args hold the text")
      .Method("RemoveChangedListener",
              [](W& self, const base::Function& handler) {
                return Back(I::RemoveChangedListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)")
      .Method("AddEndEditListener",
              [](W& self, const base::Function& handler) {
                return Back(I::AddEndEditListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)")
      .Doc("The event's Args hold the text")
      .Method("RemoveEndEditListener",
              [](W& self, const base::Function& handler) {
                return Back(I::RemoveEndEditListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)");
  // Both enumerations are nested in InputField, so the casts go through W.
  AddNamed(builder, kContentTypes,
           [](W& self, int value) { self.SetContentType(static_cast<W::ContentType>(value)); });
  AddNamed(builder, kInputTypes,
           [](W& self, int value) { self.SetInputType(static_cast<W::InputType>(value)); });
}

void DescribeScroll(base::Registry& types) {
  using W = engine::ScrollRect;
  using S = ScrollExtends;
  auto builder = types.Extend<W>();
  // Unlike the other widgets here, a scroll view gets no touchable pair. Positions are normalized
  // fractions of the scroll range, not layout units; the four size getters further down help to
  // convert between the two.
  builder.Method("GetScrollX", [](W& self) { return self.HorizontalNormalizedPosition(); })
      .Method("SetScrollX",
              [](W& self, float normalizedX) {
                self.SetHorizontalNormalizedPosition(normalizedX);
                return Back(self);
              })
      .Names("normalizedX")
      .Method("GetScrollY", [](W& self) { return self.VerticalNormalizedPosition(); })
      .Method("SetScrollY",
              [](W& self, float normalizedY) {
                self.SetVerticalNormalizedPosition(normalizedY);
                return Back(self);
              })
      .Names("normalizedY")
      .Method("SetScroll",
              [](W& self, float normalizedX, float normalizedY) {
                // Sets both axes in a single engine call, rather than running the two setters
                // above in turn.
                self.SetNormalizedPosition({normalizedX, normalizedY});
                return Back(self);
              })
      .Names("normalizedX, normalizedY")
      .Method("GetViewportWidth", &S::GetViewportWidth)
      .Method("GetViewportHeight", &S::GetViewportHeight)
      .Method("GetContentWidth", &S::GetContentWidth)
      .Method("GetContentHeight", &S::GetContentHeight);
  // The visibility is a plain field, so these lambdas assign it instead of calling a setter.
  AddNamed(builder, kHorizontalBars, [](W& self, int value) {
    self.horizontalScrollbarVisibility = static_cast<W::ScrollbarVisibility>(value);
  });
  AddNamed(builder, kVerticalBars, [](W& self, int value) {
    self.verticalScrollbarVisibility = static_cast<W::ScrollbarVisibility>(value);
  });
  // The class and its helper are both named here; the script gets the x and y of the position in
  // the event's Args.
  AddValueChanged<W, S>(builder);
}

void DescribeControls(base::Registry& types) {
  // Sliders and toggles need nothing beyond the shared templates, so they have no describing
  // function of their own. Each of the three controls gets a separate builder, because a builder
  // belongs to one class.
  auto slider = types.Extend<engine::Slider>();
  AddInteractable(slider);
  AddValueChanged<engine::Slider, SliderExtends>(slider);

  auto toggle = types.Extend<engine::Toggle>();
  AddInteractable(toggle);
  AddValueChanged<engine::Toggle, ToggleExtends>(toggle);

  using W = engine::Button;
  auto button = types.Extend<W>();
  AddInteractable(button);
  button
      .Method("AddClickListener",
              [](W& self, const base::Function& handler) {
                // A button has no value, so it gets click listeners in place of AddValueChanged.
                // They follow the same pattern: the handler goes to ButtonExtends and the result
                // through Back.
                return Back(ButtonExtends::AddClickListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)")
      .Method("RemoveClickListener",
              [](W& self, const base::Function& handler) {
                return Back(ButtonExtends::RemoveClickListener(self, handler));
              })
      .Names("handler: fun(event: kq.Event)");
}

}  // namespace

// The one function here that is visible outside. A new widget needs a describing function above
// and a call in this list; without the call its code may compile, but scripts will not find the
// methods.
void DescribeWidgetExtends(base::Registry& types) {
  DescribeImage(types);
  DescribeRawImage(types);
  DescribeText(types);
  DescribeInput(types);
  DescribeScroll(types);
  DescribeControls(types);
}

}  // namespace kq::ulib
