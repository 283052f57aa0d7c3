/*
 * Registers the interactive controls and the value types they hold under their Engine names, tying
 * each name to a field, an accessor pair or a method. DescribeControls is the way in and runs the
 * Describe functions from the shared value types through Selectable to the controls derived from
 * it. In each chain of calls, Names labels the parameters of the Method just before it, so the two
 * must stay together when entries are moved or added. The strings are the names by which the
 * members are known outside C++, so renaming a C++ member need not change them.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"

namespace engine {

void ColorBlock::Describe(Registry& types) {
  using T = ColorBlock;
  // The static property builds a new ColorBlock on each read, so changing the result leaves the
  // defaults of the next reader alone.
  types.Record<T>("Engine.ColorBlock")
      .Field("normalColor", &T::normalColor)
      .Field("highlightedColor", &T::highlightedColor)
      .Field("pressedColor", &T::pressedColor)
      .Field("disabledColor", &T::disabledColor)
      .Field("colorMultiplier", &T::colorMultiplier)
      .Field("fadeDuration", &T::fadeDuration)
      .StaticProperty("defaultColorBlock", [] { return ColorBlock(); });
}

void SpriteState::Describe(Registry& types) {
  using T = SpriteState;
  // There are sprites for three of the four selection states; the normal state has no entry here.
  types.Record<T>("Engine.SpriteState")
      .Field("highlightedSprite", &T::highlightedSprite)
      .Field("pressedSprite", &T::pressedSprite)
      .Field("disabledSprite", &T::disabledSprite);
}

void Navigation::Describe(Registry& types) {
  using T = Navigation;
  // The enum is registered ahead of the record, whose mode field has this type.
  types.Enum<Mode>("Engine.NavigationMode", {{"None", Mode::None},
                                             {"Horizontal", Mode::Horizontal},
                                             {"Vertical", Mode::Vertical},
                                             {"Automatic", Mode::Automatic},
                                             {"Explicit", Mode::Explicit}});
  types.Record<T>("Engine.Navigation")
      .Field("mode", &T::mode)
      .Field("selectOnUp", &T::selectOnUp)
      .Field("selectOnDown", &T::selectOnDown)
      .Field("selectOnLeft", &T::selectOnLeft)
      .Field("selectOnRight", &T::selectOnRight)
      .StaticProperty("defaultNavigation", [] { return Navigation(); });
}

void Selectable::Describe(Registry& types) {
  using T = Selectable;
  types.Enum<Transition>("Engine.Transition", {{"None", Transition::None},
                                               {"ColorTint", Transition::ColorTint},
                                               {"SpriteSwap", Transition::SpriteSwap}});
  types.Enum<SelectionState>("Engine.SelectionState", {{"Normal", SelectionState::Normal},
                                                       {"Highlighted", SelectionState::Highlighted},
                                                       {"Pressed", SelectionState::Pressed},
                                                       {"Disabled", SelectionState::Disabled}});
  // Entries given as Field reach the member directly, while Stored and Property go through
  // accessors, so a write to colors or interactable runs the setter's own code. A member that has
  // a setter should therefore not be turned into a Field. currentSelectionState is given a getter
  // alone and cannot be assigned.
  types.Class<T, Behaviour>("Engine.Selectable")
      .StaticProperty("allSelectables", [] { return T::AllSelectables(); })
      .Field("transition", &T::transition)
      .Field("navigation", &T::navigation)
      .Stored("colors", &T::GetColors, &T::SetColors)
      .Stored("spriteState", &T::GetSpriteState, &T::SetSpriteState)
      .Stored("targetGraphic", &T::GetTargetGraphic, &T::SetTargetGraphic)
      .Stored("interactable", &T::Interactable, &T::SetInteractable)
      .Property("image", &T::GetImage, &T::SetImage)
      .Property("currentSelectionState", &T::CurrentSelectionState)
      .Method("IsInteractable", &T::IsInteractable)
      .Method("IsPressed", &T::IsPressed)
      .Method("IsHighlighted", &T::IsHighlighted)
      .Method("Select", &T::Select)
      .Method("FindSelectable", &T::FindSelectable)
      .Names("direction")
      .Method("FindSelectableOnLeft", &T::FindSelectableOnLeft)
      .Method("FindSelectableOnRight", &T::FindSelectableOnRight)
      .Method("FindSelectableOnUp", &T::FindSelectableOnUp)
      .Method("FindSelectableOnDown", &T::FindSelectableOnDown)
      .Method("OnPointerDown", &T::OnPointerDown)
      .Names("data")
      .Method("OnPointerUp", &T::OnPointerUp)
      .Names("data")
      .Method("OnPointerEnter", &T::OnPointerEnter)
      .Names("data")
      .Method("OnPointerExit", &T::OnPointerExit)
      .Names("data")
      .Method("OnSelect", &T::OnSelect)
      .Names("data")
      .Method("OnDeselect", &T::OnDeselect)
      .Names("data")
      .Method("OnMove", &T::OnMove)
      .Names("data");
}

void Button::Describe(Registry& types) {
  using T = Button;
  // The getter hands out the address of the button's own list, not a copy, so listeners added
  // through it are the ones that a click invokes. The cast to the ListenerList base gives events
  // with different arguments one common type. The pointer is good only as long as the button
  // lives.
  types.Class<T, Selectable>("Engine.Button")
      .Property("onClick", [](T& self) { return static_cast<ListenerList*>(&self.onClick); })
      .Method("OnPointerClick", &T::OnPointerClick)
      .Names("data")
      .Method("OnSubmit", &T::OnSubmit)
      .Names("data");
}

void Toggle::Describe(Registry& types) {
  using T = Toggle;
  types.Enum<ToggleTransition>("Engine.ToggleTransition", {{"None", ToggleTransition::None},
                                                           {"Fade", ToggleTransition::Fade}});
  // Writing isOn goes through SetIsOn; SetIsOnWithoutNotify is registered as a separate method for
  // callers that must change the state without running the listeners.
  types.Class<T, Selectable>("Engine.Toggle")
      .Field("toggleTransition", &T::toggleTransition)
      .Field("graphic", &T::graphic)
      .Stored("group", &T::GetGroup, &T::SetGroup)
      .Stored("isOn", &T::IsOn, &T::SetIsOn)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Method("SetIsOnWithoutNotify", &T::SetIsOnWithoutNotify)
      .Names("on")
      .Method("OnPointerClick", &T::OnPointerClick)
      .Names("data")
      .Method("OnSubmit", &T::OnSubmit)
      .Names("data");
}

void ToggleGroup::Describe(Registry& types) {
  using T = ToggleGroup;
  // The braced true is the default of sendCallback, the last parameter of both methods that have
  // one. NotifyToggleOn's first parameter, the toggle, has no default and must be given.
  types.Class<T, Behaviour>("Engine.ToggleGroup")
      .Field("allowSwitchOff", &T::allowSwitchOff)
      .Method("NotifyToggleOn", &T::NotifyToggleOn, {true})
      .Names("toggle, sendCallback")
      .Method("RegisterToggle", &T::RegisterToggle)
      .Names("toggle")
      .Method("UnregisterToggle", &T::UnregisterToggle)
      .Names("toggle")
      .Method("AnyTogglesOn", &T::AnyTogglesOn)
      .Method("ActiveToggles", &T::ActiveToggles)
      .Method("GetFirstActiveToggle", &T::GetFirstActiveToggle)
      .Method("SetAllTogglesOff", &T::SetAllTogglesOff, {true})
      .Names("sendCallback")
      .Method("EnsureValidState", &T::EnsureValidState);
}

// Direction can be set in two ways. The stored property needs a setter that takes just the value,
// so a lambda makes the one-argument call; the method of the same purpose exposes the second
// argument as well. normalizedValue is a plain Property beside the stored value, as both describe
// the same position in the range.
void Slider::Describe(Registry& types) {
  using T = Slider;
  types.Enum<Direction>("Engine.SliderDirection", {{"LeftToRight", Direction::LeftToRight},
                                                   {"RightToLeft", Direction::RightToLeft},
                                                   {"BottomToTop", Direction::BottomToTop},
                                                   {"TopToBottom", Direction::TopToBottom}});
  // The range comes before the value, so that a template's value is not clamped to the default.
  types.Class<T, Selectable>("Engine.Slider")
      .Stored("fillRect", &T::GetFillRect, &T::SetFillRect)
      .Stored("handleRect", &T::GetHandleRect, &T::SetHandleRect)
      .Stored("direction", &T::GetDirection, [](T& self, Direction d) { self.SetDirection(d); })
      .Stored("minValue", &T::GetMinValue, &T::SetMinValue)
      .Stored("maxValue", &T::GetMaxValue, &T::SetMaxValue)
      .Stored("wholeNumbers", &T::GetWholeNumbers, &T::SetWholeNumbers)
      .Stored("value", &T::GetValue, &T::SetValue)
      .Property("normalizedValue", &T::GetNormalizedValue, &T::SetNormalizedValue)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Method("SetValueWithoutNotify", &T::SetValueWithoutNotify)
      .Names("value")
      .Method("SetDirection",
              [](T& self, Direction d, bool includeRectLayouts) {
                // Both arguments are passed on, so the caller decides about the layouts instead of
                // the one-argument form.
                self.SetDirection(d, includeRectLayouts);
              })
      .Names("direction, includeRectLayouts")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data");
}

// Keep the order when adding to it: the colour, sprite and navigation types come before
// Selectable, whose members use them, and Selectable comes before Button, Toggle and Slider, which
// name it as their base. A new control derived from Selectable belongs after it.
void DescribeControls(Registry& types) {
  ColorBlock::Describe(types);
  SpriteState::Describe(types);
  Navigation::Describe(types);
  Selectable::Describe(types);
  Button::Describe(types);
  Toggle::Describe(types);
  ToggleGroup::Describe(types);
  Slider::Describe(types);
}

}  // namespace engine
