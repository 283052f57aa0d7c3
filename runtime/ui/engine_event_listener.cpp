#include "runtime/ui/engine_event_listener.h"

#include <memory>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

template <class Widget, class Event, class... A>
void EngineEventListener::Subscribe(engine::SceneObject& object, Event Widget::* event) {
  const auto widget = object.GetComponent<Widget>();
  if (!widget) return;
  // The callback reads the listener through a watched reference, so it does nothing once this
  // listener is gone.
  const base::Ref<EngineEventListener> self(this);
  const base::ListenerId id = ((*widget).*event).Add([self](const A&... values) {
    if (self) LuaFunctionHelper::Call(self.Get()->listener, values...);
  });
  _removeAction = [target = widget, event, id] {
    if (target) ((*target.Get()).*event).Remove(id);
  };
}

EngineEventListener::EngineEventListener(std::string_view eventName, engine::SceneObject& object,
                                         base::Function function)
    : listener(std::move(function)) {
  using T = EngineEventListenerType;
  if (eventName == T::ButtonOnClick) {
    Subscribe<engine::Button, base::Listeners<>>(object, &engine::Button::onClick);
  } else if (eventName == T::InputFieldOnValueChanged) {
    Subscribe<engine::InputField, base::Listeners<std::string>, std::string>(
        object, &engine::InputField::onValueChanged);
  } else if (eventName == T::InputFieldOnEndEdit) {
    Subscribe<engine::InputField, base::Listeners<std::string>, std::string>(
        object, &engine::InputField::onEndEdit);
  } else if (eventName == T::ScrollRectOnValueChanged) {
    Subscribe<engine::ScrollRect, base::Listeners<base::Vector2>, base::Vector2>(
        object, &engine::ScrollRect::onValueChanged);
  } else if (eventName == T::ToggleOnValueChanged) {
    Subscribe<engine::Toggle, base::Listeners<bool>, bool>(object, &engine::Toggle::onValueChanged);
  } else if (eventName == T::SliderOnValueChanged) {
    Subscribe<engine::Slider, base::Listeners<float>, float>(object,
                                                             &engine::Slider::onValueChanged);
  } else if (eventName == T::DropdownValueChanged) {
    Subscribe<engine::Dropdown, base::Listeners<int>, int>(object,
                                                           &engine::Dropdown::onValueChanged);
  }
}

EngineEventListener::~EngineEventListener() {
  if (_removeAction) _removeAction();
}

void EngineEventListener::Destroy() {
  if (_removeAction) _removeAction();
  listener = nullptr;
  _removeAction = nullptr;
}

}  // namespace Framework
