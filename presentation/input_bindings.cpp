/*
 * Registers the input components and their enums with the type registry, under "Framework." names.
 * Each Describe is a static member of its class, which lets it bind private fields such as
 * `_keyboardType`. DescribeInputComponents runs the four of them in turn. The registered names are
 * plain strings, so renaming a C++ member does not rename what is seen through the registry.
 */
#include "platform/base/types/registry.h"
#include "presentation/editor_input_field.h"
#include "presentation/empty_for_raycast.h"
#include "presentation/inner_scroll_rect.h"
#include "presentation/keyboard.h"

namespace Framework {

// The name "dragTarget" is bound to CurrentDragTarget with a getter alone, so the target can be
// read but not set from outside. The threshold rate is a field, but it is used in OnStart and a
// later change has no effect.
void InnerScrollRect::Describe(base::Registry& types) {
  using T = InnerScrollRect;
  types.Enum<DragTarget>("Framework.InnerScrollRectDragTarget",
                         {{"Self", DragTarget::Self},
                          {"Parent", DragTarget::Parent},
                          {"Uncertain", DragTarget::Uncertain}});
  types.Class<T, engine::ScrollRect>("Framework.InnerScrollRect")
      .Field("dragDeltaRate", &T::dragDeltaRate)
      .Property("dragTarget", &T::CurrentDragTarget)
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data");
}

void Keyboard::Describe(base::Registry& types) {
  using T = Keyboard;
  types.Enum<InputType>("Framework.KeyboardInputType", {{"Standard", InputType::Standard},
                                                        {"AutoCorrect", InputType::AutoCorrect},
                                                        {"Password", InputType::Password}});
  // Names labels the parameters of the method just before it, so each must directly follow its
  // Method. For handlers the label also spells out the expected function signature.
  types.Class<T, engine::Behaviour>("Framework.Keyboard")
      .Field("text", &T::text)
      .Field("_keyboardType", &T::_keyboardType)
      .Field("_inputType", &T::_inputType)
      .Field("_multiLine", &T::_multiLine)
      .Method("RegOnSubmit", &T::RegOnSubmit)
      .Names("handler: fun(text: string)")
      .Method("RegOnVisibleChange", &T::RegOnVisibleChange)
      .Names("handler: fun(isVisible: boolean)")
      .Method("Open", &T::Open)
      .Names("text")
      .Method("Close", &T::Close);
}

void EditorInputField::Describe(base::Registry& types) {
  using T = EditorInputField;
  types.Class<T, engine::Behaviour>("Framework.EditorInputField")
      .Field("_inputFiled", &T::_inputFiled)
      .Field("_submitButton", &T::_submitButton)
      .Field("_closeButton", &T::_closeButton)
      .Method("RegOnSubmit", &T::RegOnSubmit)
      .Names("handler: fun(text: string)")
      .Method("RegOnVisibleChange", &T::RegOnVisibleChange)
      .Names("handler: fun(isVisible: boolean)")
      .Method("Submit", &T::Submit)
      .Method("Close", &T::Close);
}

// Adds no members of its own; the entry makes the type known by name and ties it to its base.
void EmptyForRaycast::Describe(base::Registry& types) {
  types.Class<EmptyForRaycast, engine::Graphic>("Framework.EmptyForRaycast");
}

// A new input component needs its Describe called here as well.
void DescribeInputComponents(base::Registry& types) {
  InnerScrollRect::Describe(types);
  Keyboard::Describe(types);
  EditorInputField::Describe(types);
  EmptyForRaycast::Describe(types);
}

}  // namespace Framework
