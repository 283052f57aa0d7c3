/*
 * Implements script-facing calls on UI controls as static functions over the widgets. For events,
 * a callback on the widget event turns the values into a list and dispatches them under a name on
 * the widget's object, where GameObjectExtends keeps the handlers. Two things are shared through
 * base::Global: the records of those callbacks, and one layout generator for measuring. Each new
 * layout replaces the generator's last one, so its lines and characters must be read before the
 * next measuring call. An add and its matching remove must use the same widget event and the same
 * name.
 */
#include "kq/ulib/extends/widget_extends.h"

#include <algorithm>
#include <vector>

#include "kq/ulib/extends/game_object_extends.h"
#include "platform/base/system/global.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/text/text_generator.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"

namespace kq::ulib {
namespace {

using X = GameObjectExtends;
using Fit = engine::ContentSizeFitter::FitMode;

// Scripts listen by these exact strings, and each add shares its constant with the matching
// remove. The arguments under "e_changed" depend on the control: a string from an input field, two
// numbers from a scroll rect, one number from a slider, a bool from a toggle.
constexpr std::string_view kClick = "button_click";
constexpr std::string_view kChanged = "e_changed";
constexpr std::string_view kComplete = "e_complete";

// Which widget event carries a forwarder. A widget that is gone drops its records.
struct Forwarders {
  // One callback on one widget event. Widget and event together form the key, since an input field
  // has two events that are forwarded separately.
  struct Record {
    base::Ref<engine::Component> widget;
    // Only compared by address, never followed, so a record may outlive the event it points at
    // until it is pruned.
    const base::ListenerList* event;
    base::ListenerId id;
  };
  std::vector<Record> records;

  // Runs before records are searched or counted, because nothing reports a widget's destruction to
  // this list; the reference merely turns empty.
  void Prune() {
    std::erase_if(records, [](const Record& record) { return !record.widget; });
  }
};

// Gives the generator its own slot in base::Global, which is chosen by type. The pointer starts
// empty and is filled by TextExtends::Generator.
struct SharedGenerator {
  std::shared_ptr<engine::TextGenerator> generator;
};

}  // namespace

// Add must ask this before it calls Listen: the last check looks for listeners of the name, and
// the new handler would itself be found there.
bool WidgetEventBridge::NeedsForwarder(engine::Component& widget, const base::ListenerList& event,
                                       std::string_view name) {
  auto& forwarders = base::Global<Forwarders>();
  forwarders.Prune();
  // A forwarder left behind after its listeners went some other way still serves: never two.
  for (const auto& record : forwarders.records) {
    // A record alone does not prove that the callback is in place, as the event may have been
    // cleared elsewhere. The id must still be on the event.
    if (record.widget.Get() == &widget && record.event == &event && event.Has(record.id)) {
      return false;
    }
  }
  return !X::HasEventListener(widget.Owner(), name);
}

// Keeps at most one record for a widget and event: an older one, whose id is no longer on the
// event, is replaced rather than joined by a second.
void WidgetEventBridge::Remember(engine::Component& widget, const base::ListenerList& event,
                                 base::ListenerId id) {
  auto& records = base::Global<Forwarders>().records;
  std::erase_if(records, [&](const Forwarders::Record& record) {
    return record.widget.Get() == &widget && record.event == &event;
  });
  records.push_back({base::Ref<engine::Component>(&widget), &event, id});
}

// Add is a template in the header, which does not include GameObjectExtends; this and Dispatch
// give it a way there.
void WidgetEventBridge::Listen(engine::Component& widget, std::string_view name,
                               const EventHandler& handler) {
  X::AddEventListener(widget.Owner(), name, handler);
}

// Reached from the forwarding callback, which first checks that the object still exists and has
// already converted the values.
void WidgetEventBridge::Dispatch(engine::SceneObject& object, const std::string& name,
                                 base::List args) {
  X::Dispatch(object, name, std::move(args));
}

void WidgetEventBridge::Remove(engine::Component& widget, base::ListenerList& event,
                               std::string_view name, const EventHandler& handler) {
  engine::SceneObject& object = widget.Owner();
  // The handler goes first, so that the check below sees only the listeners that remain. With two
  // handlers, the first removal stops at that check and the second clears the event.
  X::RemoveEventListener(object, name, handler);
  if (X::HasEventListener(object, name)) return;
  event.RemoveAllListeners();
  // Without this, Count would still include the callback just taken off. Records of destroyed
  // widgets are dropped in the same pass.
  std::erase_if(base::Global<Forwarders>().records, [&](const Forwarders::Record& record) {
    return !record.widget || (record.widget.Get() == &widget && record.event == &event);
  });
}

size_t WidgetEventBridge::Count() {
  auto& forwarders = base::Global<Forwarders>();
  forwarders.Prune();
  return forwarders.records.size();
}

engine::Image& ImageExtends::SetSprite(engine::Image& image,
                                       std::shared_ptr<engine::Texture2D> texture,
                                       bool setNativeSize) {
  std::shared_ptr<engine::Sprite> sprite;
  if (texture) {
    // The size is read before the texture is moved into Create, after which the pointer is empty.
    // A 64 by 32 texture gives the rectangle 0, 0, 64, 32.
    const base::Rect whole{0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
    sprite = engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
  }
  return SetSprite(image, std::move(sprite), setNativeSize);
}

engine::Image& ImageExtends::SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite,
                                       bool setNativeSize) {
  // The sprite is put in place before sizing, so that the native size is taken with the new sprite
  // and not the former one.
  image.SetSprite(std::move(sprite));
  if (setNativeSize) image.SetNativeSize();
  return image;
}

engine::RawImage& RawImageExtends::SetUVXY(engine::RawImage& image, float x, float y) {
  base::Rect uv = image.GetUVRect();
  uv.x = x;
  uv.y = y;
  image.SetUVRect(uv);
  return image;
}

// The counterpart of SetUVXY: the position is kept and only the size changes.
engine::RawImage& RawImageExtends::SetUVWH(engine::RawImage& image, float width, float height) {
  base::Rect uv = image.GetUVRect();
  uv.width = width;
  uv.height = height;
  image.SetUVRect(uv);
  return image;
}

engine::RawImage& RawImageExtends::SetUV(engine::RawImage& image, float x, float y, float w,
                                         float h) {
  image.SetUVRect({x, y, w, h});
  return image;
}

namespace {

// Sets one axis of the text's fitter, or takes the fitter away once neither axis fits.
void AutoSizeAxis(engine::Text& text, int axis, bool autoSize) {
  // Axis 0 is horizontal, any other value vertical.
  engine::SceneObject& object = text.Owner();
  auto fitter = object.GetComponent<engine::ContentSizeFitter>();
  // Captures the fitter by reference, so it also works on one that is added further down.
  const auto set = [&](int which, Fit fit) {
    if (which == 0) {
      fitter->SetHorizontalFit(fit);
    } else {
      fitter->SetVerticalFit(fit);
    }
  };
  if (autoSize) {
    if (!fitter) fitter = object.AddComponent<engine::ContentSizeFitter>();
    set(axis, Fit::PreferredSize);
    return;
  }
  // Without a fitter there is nothing to switch off, and none is added just to be unconstrained.
  if (!fitter) return;
  // Only PreferredSize on the other axis keeps the fitter. Switching horizontal off while vertical
  // is PreferredSize leaves the fitter with horizontal unconstrained; otherwise the component is
  // destroyed.
  const Fit other = axis == 0 ? fitter->VerticalFit() : fitter->HorizontalFit();
  if (other == Fit::PreferredSize) {
    set(axis, Fit::Unconstrained);
  } else {
    engine::DestroyNow(base::Value(fitter));
  }
}

base::Vector2 RectSize(engine::Text& text) { return text.GetRectTransform().GetRect().Size(); }

// Lays `value` out with the text's settings, in a rectangle of the text's width that never
// truncates.
engine::TextGenerator& PopulateUnbounded(engine::Text& text, const std::string& value) {
  // The returned reference is the shared generator, so the layout lasts only until the next
  // measuring call.
  engine::TextGenerator& generator = TextExtends::Generator();
  generator.Populate(value, text.GetGenerationSettings({RectSize(text).x, 100000}));
  return generator;
}

// Lines count from zero: with three lines, 0 to 2 pass, while -1 and 3 do not. An empty layout has
// no valid line.
bool LineInRange(const engine::TextGenerator& generator, int line) {
  return line >= 0 && line < generator.lineCount();
}

}  // namespace

engine::Text& TextExtends::SetAutoSizeHorizontal(engine::Text& text, bool autoSize) {
  AutoSizeAxis(text, 0, autoSize);
  return text;
}

engine::Text& TextExtends::SetAutoSizeVertical(engine::Text& text, bool autoSize) {
  AutoSizeAxis(text, 1, autoSize);
  return text;
}

// Decides both axes at once, unlike the single-axis setters, which leave the other axis alone. An
// axis passed as false is set to unconstrained even if it was fitted before; with both false the
// fitter is removed.
engine::Text& TextExtends::SetAutoSize(engine::Text& text, bool horizontal, bool vertical) {
  engine::SceneObject& object = text.Owner();
  auto fitter = object.GetComponent<engine::ContentSizeFitter>();
  if (!horizontal && !vertical) {
    if (fitter) engine::DestroyNow(base::Value(fitter));
    return text;
  }
  if (!fitter) fitter = object.AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(horizontal ? Fit::PreferredSize : Fit::Unconstrained);
  fitter->SetVerticalFit(vertical ? Fit::PreferredSize : Fit::Unconstrained);
  return text;
}

engine::TextGenerator& TextExtends::Generator() {
  // Must be a reference, so that the new generator is stored in the global slot and found again by
  // later calls.
  auto& shared = base::Global<SharedGenerator>().generator;
  if (!shared) shared = std::make_shared<engine::TextGenerator>();
  return *shared;
}

// Measures the text the widget holds now, whereas the Calc functions measure a given string with
// the widget's settings and leave its content unchanged.
float TextExtends::GetTextWidth(engine::Text& text) { return text.PreferredWidth(); }

float TextExtends::GetTextHeight(engine::Text& text) { return text.PreferredHeight(); }

// The settings are made with a zero size, so the widget's current rectangle has no influence on
// the result.
float TextExtends::CalcTextMaxWidth(engine::Text& text, const std::string& value) {
  return Generator().GetPreferredWidth(value, text.GetGenerationSettings({0, 0}));
}

float TextExtends::CalcTextMaxHeight(engine::Text& text, const std::string& value) {
  return Generator().GetPreferredHeight(value, text.GetGenerationSettings({0, 0}));
}

// Uses the widget's real rectangle, unlike CalcTextMaxHeight, so the result can change when the
// widget is resized.
float TextExtends::CalcTextHeight(engine::Text& text, const std::string& value) {
  return Generator().GetPreferredHeight(value, text.GetGenerationSettings(RectSize(text)));
}

// Wraps at the widget's width but ignores its height, so it also counts lines that the widget has
// no room for.
int TextExtends::CalcTextLineCount(engine::Text& text, const std::string& value) {
  return PopulateUnbounded(text, value).lineCount();
}

// Lays out in the real rectangle, height included, so the count can be lower than that of
// CalcTextLineCount for the same string.
int TextExtends::CalcTextLineCountVisible(engine::Text& text, const std::string& value) {
  engine::TextGenerator& generator = Generator();
  generator.Populate(value, text.GetGenerationSettings(RectSize(text)));
  return generator.lineCount();
}

int TextExtends::CalcTextCharCountVisible(engine::Text& text, const std::string& value) {
  engine::TextGenerator& generator = Generator();
  generator.Populate(value, text.GetGenerationSettings(RectSize(text)));
  return generator.characterCountVisible();
}

float TextExtends::CalcTextLineWidth(engine::Text& text, const std::string& value, int line) {
  const engine::TextGenerator& generator = PopulateUnbounded(text, value);
  if (!LineInRange(generator, line)) return 0;
  const auto& lines = generator.lines();
  const auto& characters = generator.characters();
  // Needed as a limit because value.size() counts bytes: two characters of three bytes each give
  // 6, more than the characters to be summed.
  const int count = static_cast<int>(characters.size());
  // The last line runs to the end of the text, but never past the characters laid out.
  const int end = line + 1 < generator.lineCount() ? lines[line + 1].startCharIdx
                                                   : static_cast<int>(value.size());
  float width = 0;
  for (int index = std::max(lines[line].startCharIdx, 0); index < std::min(end, count); ++index) {
    width += characters[index].charWidth;
  }
  return width;
}

// Uses the same layout and line numbering as CalcTextLineWidth, and also gives 0 for a line out of
// range.
float TextExtends::CalcTextLineHeight(engine::Text& text, const std::string& value, int line) {
  const engine::TextGenerator& generator = PopulateUnbounded(text, value);
  if (!LineInRange(generator, line)) return 0;
  return static_cast<float>(generator.lines()[line].height);
}

base::Ref<engine::Text> InputExtends::GetHintComponent(engine::InputField& field) {
  const auto placeholder = field.GetPlaceholder();
  if (!placeholder) throw base::Error("the input field has no placeholder");
  // Empty if the placeholder's object carries no Text, so callers must check the result even when
  // nothing is thrown.
  return placeholder->Owner().GetComponent<engine::Text>();
}

engine::InputField& InputExtends::AddChangedListener(engine::InputField& field,
                                                     const EventHandler& handler) {
  WidgetEventBridge::Add(field, field.onValueChanged, kChanged, handler,
                         [](const std::string& text) { return base::List{base::Value(text)}; });
  return field;
}

engine::InputField& InputExtends::RemoveChangedListener(engine::InputField& field,
                                                        const EventHandler& handler) {
  WidgetEventBridge::Remove(field, field.onValueChanged, kChanged, handler);
  return field;
}

engine::InputField& InputExtends::AddEndEditListener(engine::InputField& field,
                                                     const EventHandler& handler) {
  // End of editing has its own event and name, so adding or removing these handlers does not
  // disturb those for changes.
  WidgetEventBridge::Add(field, field.onEndEdit, kComplete, handler,
                         [](const std::string& text) { return base::List{base::Value(text)}; });
  return field;
}

engine::InputField& InputExtends::RemoveEndEditListener(engine::InputField& field,
                                                        const EventHandler& handler) {
  WidgetEventBridge::Remove(field, field.onEndEdit, kComplete, handler);
  return field;
}

// A scroll rect without a viewport measures 0 instead of failing; the three getters below treat a
// missing viewport or content alike.
float ScrollExtends::GetViewportWidth(engine::ScrollRect& scroll) {
  return scroll.viewport ? scroll.viewport->GetRect().width : 0;
}

float ScrollExtends::GetViewportHeight(engine::ScrollRect& scroll) {
  return scroll.viewport ? scroll.viewport->GetRect().height : 0;
}

float ScrollExtends::GetContentWidth(engine::ScrollRect& scroll) {
  return scroll.content ? scroll.content->GetRect().width : 0;
}

float ScrollExtends::GetContentHeight(engine::ScrollRect& scroll) {
  return scroll.content ? scroll.content->GetRect().height : 0;
}

// The position reaches the handler as two separate numbers, x then y, not as one vector.
engine::ScrollRect& ScrollExtends::AddValueChangedListener(engine::ScrollRect& scroll,
                                                           const EventHandler& handler) {
  WidgetEventBridge::Add(
      scroll, scroll.onValueChanged, kChanged, handler, [](base::Vector2 position) {
        return base::List{base::Value(double(position.x)), base::Value(double(position.y))};
      });
  return scroll;
}

engine::ScrollRect& ScrollExtends::RemoveValueChangedListener(engine::ScrollRect& scroll,
                                                              const EventHandler& handler) {
  WidgetEventBridge::Remove(scroll, scroll.onValueChanged, kChanged, handler);
  return scroll;
}

engine::Slider& SliderExtends::AddValueChangedListener(engine::Slider& slider,
                                                       const EventHandler& handler) {
  // The float is widened to double, so 0.1 arrives as roughly 0.1000000015; handlers should not
  // compare it for equality with 0.1.
  WidgetEventBridge::Add(slider, slider.onValueChanged, kChanged, handler,
                         [](float value) { return base::List{base::Value(double(value))}; });
  return slider;
}

engine::Slider& SliderExtends::RemoveValueChangedListener(engine::Slider& slider,
                                                          const EventHandler& handler) {
  WidgetEventBridge::Remove(slider, slider.onValueChanged, kChanged, handler);
  return slider;
}

engine::Toggle& ToggleExtends::AddValueChangedListener(engine::Toggle& toggle,
                                                       const EventHandler& handler) {
  WidgetEventBridge::Add(toggle, toggle.onValueChanged, kChanged, handler,
                         [](bool on) { return base::List{base::Value(on)}; });
  return toggle;
}

engine::Toggle& ToggleExtends::RemoveValueChangedListener(engine::Toggle& toggle,
                                                          const EventHandler& handler) {
  WidgetEventBridge::Remove(toggle, toggle.onValueChanged, kChanged, handler);
  return toggle;
}

engine::Button& ButtonExtends::AddClickListener(engine::Button& button,
                                                const EventHandler& handler) {
  // A click carries no value, so handlers are called with an empty argument list.
  WidgetEventBridge::Add(button, button.onClick, kClick, handler, [] { return base::List{}; });
  return button;
}

engine::Button& ButtonExtends::RemoveClickListener(engine::Button& button,
                                                   const EventHandler& handler) {
  WidgetEventBridge::Remove(button, button.onClick, kClick, handler);
  return button;
}

}  // namespace kq::ulib
