// A control that edits one text. A click or a selection focuses it: the window system then sends
// typed text, the arrow, home, end, backspace and delete keys move and edit, and the field shows a
// blinking caret, or the selection, over its text component. Return ends the edit (a multi-line
// field that takes new lines keeps them instead), escape ends it and puts back the text it had when
// it was focused. Its content type picks the characters it takes and how it shows them (a password
// as asterisks); its placeholder shows while the text is empty. `onValueChanged` hears each change
// of the text and `onEndEdit` the text at the end of each edit, their listeners in the order added.
// Positions of the caret and the selection count code points.
#pragma once

#include <string_view>

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class Text;
class CaretGraphic;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class CharacterValidation {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
  };
  // What a phone's on-screen keyboard offers.
  enum class KeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 9,
    Search = 10,
    DecimalPad = 11,
  };

  Listeners<std::string> onValueChanged, onEndEdit;

  const std::string& GetText() const { return _text; }
  // Keeps to the limit and the content type, then tells of a change.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

  Ref<Text> GetTextComponent() const { return _textComponent; }
  void SetTextComponent(const Ref<Text>& text);
  // Shown while the text is empty.
  Ref<Graphic> GetPlaceholder() const { return _placeholder; }
  void SetPlaceholder(const Ref<Graphic>& placeholder);

  ContentType GetContentType() const { return _contentType; }
  // Also sets the line type, input type, keyboard and validation that go with it.
  void SetContentType(ContentType type);
  // Each of these makes the content type a custom one.
  InputType GetInputType() const { return _inputType; }
  void SetInputType(InputType type);
  LineType GetLineType() const { return _lineType; }
  void SetLineType(LineType type);
  CharacterValidation GetCharacterValidation() const { return _validation; }
  void SetCharacterValidation(CharacterValidation validation);
  KeyboardType GetKeyboardType() const { return _keyboardType; }
  void SetKeyboardType(KeyboardType type);
  // Code points at most; 0 for no limit. Cuts a longer text at once.
  int GetCharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  bool IsMultiLine() const { return _lineType != LineType::SingleLine; }

  bool readOnly = false;
  // Shown in place of each character of a password.
  std::string asteriskChar = "*";
  // Blinks a second, 0 for a steady caret.
  float caretBlinkRate = 0.85f;
  int caretWidth = 1;
  Color caretColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
  Color selectionColor{168 / 255.f, 206 / 255.f, 1, 192 / 255.f};

  bool IsFocused() const { return _focused; }
  int GetCaretPosition() const { return _focus; }
  // Also ends the selection there.
  void SetCaretPosition(int position);
  int GetSelectionAnchorPosition() const { return _anchor; }
  void SetSelectionAnchorPosition(int position);
  int GetSelectionFocusPosition() const { return _focus; }
  void SetSelectionFocusPosition(int position);

  // Focuses it in the late update, which asks the window system for typed text.
  void ActivateInputField();
  // Ends the edit now; onEndEdit hears the text.
  void DeactivateInputField();
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  void ForceLabelUpdate() { UpdateLabel(); }

  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;
  void OnUpdateSelected(BaseEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  // Whether `c` may go in at `position` of `text`; may change it, as a name's capitals. 0 refuses.
  virtual char32_t Validate(const std::u32string& text, int position, char32_t c) const;
  // Types one character over the selection, when the limit and the validation let it.
  virtual void Append(char32_t c);
  // Shows the text, or its asterisks, and the placeholder when it is empty.
  virtual void UpdateLabel();

 private:
  friend class CaretGraphic;

  void Set(const std::string& value, bool notify);
  void Changed();
  void ProcessKeys();
  // Went down this frame, or is held long enough to repeat. Keys are named by literals.
  bool Pressed(std::string_view key);
  void Insert(const std::u32string& typed);
  void DeleteSelection();
  bool HasSelection() const { return _anchor != _focus; }
  int Length() const;
  int Clamp(int position) const;
  // The code point nearest to a screen point over the text, or none when it is not over it.
  std::optional<int> PositionAt(const PointerEventData& data) const;
  void EnsureCaret();
  void MarkCaret();
  bool MayEdit(const PointerEventData& data) const;

  std::string _text, _textBeforeEdit;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  Ref<CaretGraphic> _caret;
  ContentType _contentType = ContentType::Standard;
  InputType _inputType = InputType::Standard;
  LineType _lineType = LineType::SingleLine;
  CharacterValidation _validation = CharacterValidation::None;
  KeyboardType _keyboardType = KeyboardType::Default;
  int _characterLimit = 0;
  int _anchor = 0, _focus = 0;
  bool _focused = false, _activateNext = false, _dragging = false;
  double _blinkStart = 0, _repeatAt = 0;
  std::string_view _held;
};

}  // namespace engine
