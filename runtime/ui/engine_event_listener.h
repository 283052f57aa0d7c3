// One script function subscribed to one named UI event of one scene object's own component. The
// function is read afresh at every event and called safely: a failure inside Lua is logged and
// the UI goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/types/value.h"
#include "platform/engine/scene/scene_object.h"

namespace Framework {

struct EngineEventListenerType {
  static constexpr std::string_view ButtonOnClick = "Button.onClick";
  static constexpr std::string_view InputFieldOnValueChanged = "InputField.onValueChanged";
  static constexpr std::string_view InputFieldOnEndEdit = "InputField.onEndEdit";
  static constexpr std::string_view ScrollRectOnValueChanged = "ScrollRect.onValueChanged";
  static constexpr std::string_view ToggleOnValueChanged = "Toggle.onValueChanged";
  static constexpr std::string_view SliderOnValueChanged = "Slider.onValueChanged";
  static constexpr std::string_view DropdownValueChanged = "Dropdown.onValueChanged";

  // How scripts see a subscription's parameters and what its handler is given, for the
  // descriptions of every member that takes one.
  static constexpr std::string_view Parameters =
      "eventName, object, handler: fun(value?: string|Engine.Vector2|boolean|number)";
  static constexpr std::string_view Explained =
      "eventName is one of Framework.EngineEventListenerType: a click gives the handler nothing, "
      "an input field its text, a scroll view its position, a toggle a boolean, a slider a number "
      "and a dropdown the chosen index";
};

class EngineEventListener : public base::Object {
 public:
  // An unknown name, matched exactly, or an object without the component subscribes nothing.
  EngineEventListener(std::string_view eventName, engine::SceneObject& object,
                      base::Function function);
  ~EngineEventListener() override;

  base::Function listener;

  // Takes the forwarding callback off the event and clears both fields; the function is not
  // released.
  void Destroy();
  bool IsSubscribed() const { return static_cast<bool>(_removeAction); }

 private:
  template <class Widget, class Event, class... A>
  void Subscribe(engine::SceneObject& object, Event Widget::* event);

  std::function<void()> _removeAction;
};

}  // namespace Framework
