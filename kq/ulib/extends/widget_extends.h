// The scripts' vocabulary for the UI controls: touchability, named setters in place of enumeration
// numbers, text measuring with one shared layout generator, automatic text sizing, and widget
// events passed on as kq events on the widget's object ("button_click", "e_changed",
// "e_complete"), so that scripts listen to controls as to any kq event. Setters give back the
// widget.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "kq/event/event_handler.h"
#include "platform/base/types/listeners.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
class Button;
class Image;
class InputField;
class RawImage;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class TextGenerator;
class Texture2D;
class Toggle;
}  // namespace engine

namespace kq::ulib {

// Passes one widget event on to the kq listeners of `name` on the widget's object. One forwarding
// callback sits on the widget event while listeners are there; the last removal takes every
// callback off the widget event, whoever added it.
class WidgetEventBridge {
 public:
  using Forward = std::function<void(engine::SceneObject&)>;
  template <class... A>
  using Convert = std::function<base::List(A...)>;

  template <class... A>
  static void Add(engine::Component& widget, base::Listeners<A...>& event, std::string_view name,
                  const EventHandler& handler, const std::type_identity_t<Convert<A...>>& convert) {
    if (!NeedsForwarder(widget, event, name)) {
      Listen(widget, name, handler);
      return;
    }
    const base::Ref<engine::SceneObject> object(&widget.Owner());
    const base::ListenerId id = event.Add([object, name = std::string(name), convert](A... values) {
      if (object) Dispatch(*object.Get(), name, convert(std::move(values)...));
    });
    Remember(widget, event, id);
    Listen(widget, name, handler);
  }

  static void Remove(engine::Component& widget, base::ListenerList& event, std::string_view name,
                     const EventHandler& handler);

  // The forwarders that are remembered for live widgets.
  static size_t Count();

 private:
  static bool NeedsForwarder(engine::Component& widget, const base::ListenerList& event,
                             std::string_view name);
  static void Remember(engine::Component& widget, const base::ListenerList& event,
                       base::ListenerId id);
  static void Listen(engine::Component& widget, std::string_view name, const EventHandler& handler);
  static void Dispatch(engine::SceneObject& object, const std::string& name, base::List args);
};

class ImageExtends {
 public:
  // A sprite over the whole texture, pivot in the middle; none for no texture.
  static engine::Image& SetSprite(engine::Image& image, std::shared_ptr<engine::Texture2D> texture,
                                  bool setNativeSize);
  static engine::Image& SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite,
                                  bool setNativeSize);
};

class RawImageExtends {
 public:
  static engine::RawImage& SetUVXY(engine::RawImage& image, float x, float y);
  static engine::RawImage& SetUVWH(engine::RawImage& image, float width, float height);
  static engine::RawImage& SetUV(engine::RawImage& image, float x, float y, float w, float h);
};

class TextExtends {
 public:
  static engine::Text& SetAutoSizeHorizontal(engine::Text& text, bool autoSize);
  static engine::Text& SetAutoSizeVertical(engine::Text& text, bool autoSize);
  static engine::Text& SetAutoSize(engine::Text& text, bool horizontal, bool vertical);

  static float GetTextWidth(engine::Text& text);
  static float GetTextHeight(engine::Text& text);
  static float CalcTextMaxWidth(engine::Text& text, const std::string& value);
  static float CalcTextMaxHeight(engine::Text& text, const std::string& value);
  static float CalcTextHeight(engine::Text& text, const std::string& value);
  static int CalcTextLineCount(engine::Text& text, const std::string& value);
  static int CalcTextLineCountVisible(engine::Text& text, const std::string& value);
  static int CalcTextCharCountVisible(engine::Text& text, const std::string& value);
  static float CalcTextLineWidth(engine::Text& text, const std::string& value, int line);
  static float CalcTextLineHeight(engine::Text& text, const std::string& value, int line);

  // The one generator of all measuring calls, made on first use.
  static engine::TextGenerator& Generator();
};

class InputExtends {
 public:
  // The text on the object of the field's placeholder; throws without a placeholder.
  static base::Ref<engine::Text> GetHintComponent(engine::InputField& field);
  static engine::InputField& AddChangedListener(engine::InputField& field,
                                                const EventHandler& handler);
  static engine::InputField& RemoveChangedListener(engine::InputField& field,
                                                   const EventHandler& handler);
  static engine::InputField& AddEndEditListener(engine::InputField& field,
                                                const EventHandler& handler);
  static engine::InputField& RemoveEndEditListener(engine::InputField& field,
                                                   const EventHandler& handler);
};

class ScrollExtends {
 public:
  static float GetViewportWidth(engine::ScrollRect& scroll);
  static float GetViewportHeight(engine::ScrollRect& scroll);
  static float GetContentWidth(engine::ScrollRect& scroll);
  static float GetContentHeight(engine::ScrollRect& scroll);
  static engine::ScrollRect& AddValueChangedListener(engine::ScrollRect& scroll,
                                                     const EventHandler& handler);
  static engine::ScrollRect& RemoveValueChangedListener(engine::ScrollRect& scroll,
                                                        const EventHandler& handler);
};

class SliderExtends {
 public:
  static engine::Slider& AddValueChangedListener(engine::Slider& slider,
                                                 const EventHandler& handler);
  static engine::Slider& RemoveValueChangedListener(engine::Slider& slider,
                                                    const EventHandler& handler);
};

class ToggleExtends {
 public:
  static engine::Toggle& AddValueChangedListener(engine::Toggle& toggle,
                                                 const EventHandler& handler);
  static engine::Toggle& RemoveValueChangedListener(engine::Toggle& toggle,
                                                    const EventHandler& handler);
};

class ButtonExtends {
 public:
  static engine::Button& AddClickListener(engine::Button& button, const EventHandler& handler);
  static engine::Button& RemoveClickListener(engine::Button& button, const EventHandler& handler);
};

}  // namespace kq::ulib
