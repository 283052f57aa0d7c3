/*
 * Hands the type registry the names of the input field, its caret and the five enums that the
 * field uses. DescribeInputField is the way in: it registers the caret class, then the input
 * field, whose Describe registers the enums ahead of the class that has members of those types.
 * Nothing here edits text or keeps state. The entries point at getters, setters, plain fields and
 * methods, so writing `text` by name runs SetText, with its limit, its content type and its
 * listeners.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/input_caret.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"

namespace engine {

void CaretGraphic::Describe(Registry& types) {
  // Graphic is given as the base, and `field` is the one member that the caret adds to it here.
  types.Class<CaretGraphic, Graphic>("Engine.InputFieldCaret").Field("field", &CaretGraphic::field);
}

// How a member is listed decides what runs when it is written. A Field such as `caretColor` points
// straight at the member, so no setter sees the change; the others go through get and set methods.
// `multiLine` and `isFocused` have only a getter. `contentType` stands ahead of the line type,
// input type, validation and keyboard because its setter also sets those four, and coming later it
// would replace the values given for them.
void InputField::Describe(Registry& types) {
  using T = InputField;
  // The pairs are written by hand, so an enumerator added in the header has no name here until it
  // is added to this list too.
  types.Enum<ContentType>("Engine.InputFieldContentType",
                          {{"Standard", ContentType::Standard},
                           {"Autocorrected", ContentType::Autocorrected},
                           {"IntegerNumber", ContentType::IntegerNumber},
                           {"DecimalNumber", ContentType::DecimalNumber},
                           {"Alphanumeric", ContentType::Alphanumeric},
                           {"Name", ContentType::Name},
                           {"EmailAddress", ContentType::EmailAddress},
                           {"Password", ContentType::Password},
                           {"Pin", ContentType::Pin},
                           {"Custom", ContentType::Custom}});
  types.Enum<InputType>("Engine.InputFieldInputType", {{"Standard", InputType::Standard},
                                                       {"AutoCorrect", InputType::AutoCorrect},
                                                       {"Password", InputType::Password}});
  types.Enum<LineType>("Engine.InputFieldLineType",
                       {{"SingleLine", LineType::SingleLine},
                        {"MultiLineSubmit", LineType::MultiLineSubmit},
                        {"MultiLineNewline", LineType::MultiLineNewline}});
  // Some names recur in other enums with other numbers: EmailAddress is 5 here, 6 as a content
  // type and 7 as a keyboard. A number therefore means something only together with its own enum.
  types.Enum<CharacterValidation>("Engine.InputFieldCharacterValidation",
                                  {{"None", CharacterValidation::None},
                                   {"Integer", CharacterValidation::Integer},
                                   {"Decimal", CharacterValidation::Decimal},
                                   {"Alphanumeric", CharacterValidation::Alphanumeric},
                                   {"Name", CharacterValidation::Name},
                                   {"EmailAddress", CharacterValidation::EmailAddress}});
  // The numbers skip 8, so an entry's place in the list is not its value: Social stands at index 8
  // and has the value 9.
  types.Enum<KeyboardType>("Engine.InputFieldKeyboardType",
                           {{"Default", KeyboardType::Default},
                            {"ASCIICapable", KeyboardType::ASCIICapable},
                            {"NumbersAndPunctuation", KeyboardType::NumbersAndPunctuation},
                            {"URL", KeyboardType::URL},
                            {"NumberPad", KeyboardType::NumberPad},
                            {"PhonePad", KeyboardType::PhonePad},
                            {"NamePhonePad", KeyboardType::NamePhonePad},
                            {"EmailAddress", KeyboardType::EmailAddress},
                            {"Social", KeyboardType::Social},
                            {"Search", KeyboardType::Search},
                            {"DecimalPad", KeyboardType::DecimalPad}});
  // The text comes last, so that a template's text meets its own limit and content type.
  types.Class<T, Selectable>("Engine.InputField")
      .Stored("textComponent", &T::GetTextComponent, &T::SetTextComponent)
      .Stored("placeholder", &T::GetPlaceholder, &T::SetPlaceholder)
      .Stored("contentType", &T::GetContentType, &T::SetContentType)
      .Stored("lineType", &T::GetLineType, &T::SetLineType)
      .Stored("inputType", &T::GetInputType, &T::SetInputType)
      .Stored("characterValidation", &T::GetCharacterValidation, &T::SetCharacterValidation)
      .Stored("keyboardType", &T::GetKeyboardType, &T::SetKeyboardType)
      .Stored("characterLimit", &T::GetCharacterLimit, &T::SetCharacterLimit)
      .Field("readOnly", &T::readOnly)
      .Field("asteriskChar", &T::asteriskChar)
      .Field("caretBlinkRate", &T::caretBlinkRate)
      .Field("caretWidth", &T::caretWidth)
      .Field("caretColor", &T::caretColor)
      .Field("selectionColor", &T::selectionColor)
      .Stored("text", &T::GetText, &T::SetText)
      .Property("multiLine", &T::IsMultiLine)
      .Property("isFocused", &T::IsFocused)
      .Property("caretPosition", &T::GetCaretPosition, &T::SetCaretPosition)
      .Property("selectionAnchorPosition", &T::GetSelectionAnchorPosition,
                &T::SetSelectionAnchorPosition)
      .Property("selectionFocusPosition", &T::GetSelectionFocusPosition,
                &T::SetSelectionFocusPosition)
      .Property("onValueChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onValueChanged); })
      .Property("onEndEdit", [](T& self) { return static_cast<ListenerList*>(&self.onEndEdit); })
      .Method("SetTextWithoutNotify", &T::SetTextWithoutNotify)
      .Names("value")
      .Method("ActivateInputField", &T::ActivateInputField)
      .Method("DeactivateInputField", &T::DeactivateInputField)
      .Method("MoveTextStart", &T::MoveTextStart)
      .Names("shift")
      .Method("MoveTextEnd", &T::MoveTextEnd)
      .Names("shift")
      .Method("ForceLabelUpdate", &T::ForceLabelUpdate)
      .Method("OnSelect", &T::OnSelect)
      .Names("data")
      .Method("OnDeselect", &T::OnDeselect)
      .Names("data")
      .Method("OnUpdateSelected", &T::OnUpdateSelected)
      .Names("data")
      .Method("OnPointerDown", &T::OnPointerDown)
      .Names("data")
      .Method("OnPointerClick", &T::OnPointerClick)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data")
      .Method("OnSubmit", &T::OnSubmit)
      .Names("data");
}

// One call covers both classes and the enums, so a registry needs no separate call for the caret.
void DescribeInputField(Registry& types) {
  CaretGraphic::Describe(types);
  InputField::Describe(types);
}

}  // namespace engine
