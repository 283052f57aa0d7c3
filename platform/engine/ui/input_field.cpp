/*
 * Keeps an edited text, its caret and its selection, and draws the caret over the text component.
 * Positions count characters of the decoded text, not bytes; the selection lies between `_anchor`
 * and `_focus`, and equal values mean a bare caret. Activation is a request that OnLateUpdate
 * carries out; from then on OnUpdateSelected feeds typed text and keys in, until
 * DeactivateInputField ends the edit. Changes to the text go on to UpdateLabel, which refreshes
 * the text component and the placeholder and marks the caret. CaretGraphic and PositionAt both
 * read the text component's character layout, one to draw and one to find a position.
 */
#include "platform/engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text/encodings.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/input_caret.h"
#include "platform/engine/ui/text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Letters of other scripts count as letters of a name; their case is left alone.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0x80; }
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool Contains(const std::u32string& text, char32_t c) { return text.find(c) != text.npos; }

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

bool Held(std::string_view left, std::string_view right) {
  return Keyboard::IsHeld(left) || Keyboard::IsHeld(right);
}
bool Shift() { return Held("left shift", "right shift"); }
bool Control() { return Held("left ctrl", "right ctrl"); }

}  // namespace

// Decodes the text to count characters, so an accented letter of two bytes is one position. The
// cost grows with the text at each call.
int InputField::Length() const { return static_cast<int>(base::DecodeUtf8(_text).size()); }
int InputField::Clamp(int position) const { return std::clamp(position, 0, Length()); }

void InputField::SetTextComponent(const Ref<Text>& text) {
  _textComponent = text;
  // Typed angle brackets are text, not mark-up.
  if (_textComponent) _textComponent->SetSupportRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& placeholder) {
  _placeholder = placeholder;
  UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  using K = KeyboardType;
  using V = CharacterValidation;
  // Applies a preset. The line type changes just for presets that need a single line, so free text
  // keeps the one it had.
  const auto set = [this](bool singleLine, InputType input, K keyboard, V validation) {
    if (singleLine) _lineType = LineType::SingleLine;
    _inputType = input;
    _keyboardType = keyboard;
    _validation = validation;
  };
  switch (type) {
    case ContentType::Standard:
      return set(false, InputType::Standard, K::Default, V::None);
    case ContentType::Autocorrected:
      return set(false, InputType::AutoCorrect, K::Default, V::None);
    case ContentType::IntegerNumber:
      return set(true, InputType::Standard, K::NumberPad, V::Integer);
    case ContentType::DecimalNumber:
      return set(true, InputType::Standard, K::NumbersAndPunctuation, V::Decimal);
    case ContentType::Alphanumeric:
      return set(true, InputType::Standard, K::ASCIICapable, V::Alphanumeric);
    case ContentType::Name:
      return set(true, InputType::Standard, K::Default, V::Name);
    case ContentType::EmailAddress:
      return set(true, InputType::Standard, K::EmailAddress, V::EmailAddress);
    case ContentType::Password:
      set(true, InputType::Password, K::Default, V::None);
      // The text component has to switch from the text to asterisks.
      return UpdateLabel();
    case ContentType::Pin:
      set(true, InputType::Password, K::NumberPad, V::Integer);
      return UpdateLabel();
    case ContentType::Custom:
      // Leaves the separate settings as they stand; the setters that change one of them select
      // this type themselves.
      return;
  }
}

void InputField::SetInputType(InputType type) {
  _inputType = type;
  _contentType = ContentType::Custom;
  UpdateLabel();
}

void InputField::SetLineType(LineType type) {
  _lineType = type;
  // Only free text spans lines.
  if (type != LineType::SingleLine && _contentType != ContentType::Standard &&
      _contentType != ContentType::Autocorrected) {
    _contentType = ContentType::Standard;
  }
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
  _validation = validation;
  _contentType = ContentType::Custom;
}

void InputField::SetKeyboardType(KeyboardType type) {
  _keyboardType = type;
  _contentType = ContentType::Custom;
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = std::max(0, limit);
  // Feeds the field its own text again, which Set cuts at the new limit. A limit of 0 means none,
  // and negative values become 0.
  if (_characterLimit > 0 && Length() > _characterLimit) Set(_text, true);
}

void InputField::SetCaretPosition(int position) {
  _anchor = _focus = Clamp(position);
  MarkCaret();
}

void InputField::SetSelectionAnchorPosition(int position) {
  _anchor = Clamp(position);
  MarkCaret();
}

void InputField::SetSelectionFocusPosition(int position) {
  _focus = Clamp(position);
  MarkCaret();
}

void InputField::MoveTextStart(bool shift) {
  _focus = 0;
  if (!shift) _anchor = 0;
  MarkCaret();
}

void InputField::MoveTextEnd(bool shift) {
  _focus = Length();
  if (!shift) _anchor = _focus;
  MarkCaret();
}

// Rebuilds the value one character at a time under the rules that hold for typing, so a value from
// code may lose characters: with integer validation "12-3" becomes "123", as the sign is not in
// front.
void InputField::Set(const std::string& value, bool notify) {
  std::u32string kept;
  for (char32_t c : base::DecodeUtf8(value)) {
    if (!IsMultiLine() && (c == '\n' || c == '\r')) continue;
    if (_validation != CharacterValidation::None) {
      // Checks against what has been kept so far, not against the raw value, so a refused
      // character does not count as a neighbour of the next.
      c = Validate(kept, static_cast<int>(kept.size()), c);
      if (c == 0) continue;
    }
    if (_characterLimit > 0 && static_cast<int>(kept.size()) >= _characterLimit) break;
    kept.push_back(c);
  }
  const std::string text = base::EncodeUtf8(kept);
  if (text == _text) return;
  _text = text;
  // Clamp measures `_text`, so this has to come after the assignment; a shorter text would
  // otherwise leave the selection beyond its end.
  _anchor = Clamp(_anchor);
  _focus = Clamp(_focus);
  // Listeners run before the label is refreshed, so the label shows whatever text they leave
  // behind.
  if (notify) onValueChanged.Invoke(_text);
  UpdateLabel();
}

void InputField::Changed() {
  onValueChanged.Invoke(_text);
  UpdateLabel();
  _blinkStart = Time::UnscaledNow();
}

// Returns the character to insert at `position`, perhaps in another case, or 0 to refuse it. The
// text is the one before insertion, so the neighbours are those on either side of the gap, and 0
// stands for the start or the end.
char32_t InputField::Validate(const std::u32string& text, int position, char32_t c) const {
  const size_t at = static_cast<size_t>(position);
  const char32_t before = at > 0 ? text[at - 1] : 0;
  const char32_t after = at < text.size() ? text[at] : 0;
  switch (_validation) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal:
      if (IsDigit(c)) return c;
      // A sign only in front, once.
      if (c == '-' && position == 0 && !(text.size() > 0 && text[0] == '-')) return c;
      if (c == '.' && _validation == CharacterValidation::Decimal && !Contains(text, '.')) {
        return c;
      }
      return 0;
    case CharacterValidation::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    case CharacterValidation::Name:
      // Each word starts with a capital and goes on in small letters, words are apart by one
      // space, and one apostrophe may join two parts.
      if (IsLetter(c)) return before == 0 || before == ' ' ? Upper(c) : Lower(c);
      if (c == ' ') {
        return before != 0 && before != ' ' && before != '\'' && after != ' ' ? c : 0;
      }
      if (c == '\'') {
        return before != 0 && before != ' ' && after != ' ' && !Contains(text, '\'') ? c : 0;
      }
      return 0;
    case CharacterValidation::EmailAddress:
      if (IsDigit(c) || IsAsciiLetter(c)) return c;
      if (c == '@') return Contains(text, '@') ? 0 : c;
      if (kEmailSpecials.find(c) != kEmailSpecials.npos) return c;
      // A dot may neither lead nor touch another one, so "a..b" becomes "a.b".
      if (c == '.') return before != 0 && before != '.' && after != '.' ? c : 0;
      return 0;
  }
  return 0;
}

// Removes the characters between the two ends, whichever comes first: anchor 5 and focus 2 erase
// three characters and leave the caret at 2. It raises no event; callers compare the text and call
// Changed.
void InputField::DeleteSelection() {
  if (!HasSelection()) return;
  std::u32string text = base::DecodeUtf8(_text);
  const int from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
  text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  _text = base::EncodeUtf8(text);
  _anchor = _focus = from;
}

void InputField::Append(char32_t c) {
  if (readOnly) return;
  // Control characters other than a new line of a field that takes them are not text.
  if (c < 0x20 && !(c == '\n' && _lineType == LineType::MultiLineNewline)) return;
  if (c == 0x7f) return;
  // Goes before the length check, so that typing over a selection in a full field replaces it
  // instead of being refused.
  DeleteSelection();
  std::u32string text = base::DecodeUtf8(_text);
  if (_characterLimit > 0 && static_cast<int>(text.size()) >= _characterLimit) return;
  // Needs the text without the selection and the caret where it was, which DeleteSelection has
  // just set up.
  if (_validation != CharacterValidation::None) c = Validate(text, _focus, c);
  if (c == 0) return;
  text.insert(static_cast<size_t>(_focus), 1, c);
  _text = base::EncodeUtf8(text);
  _anchor = ++_focus;
}

void InputField::Insert(const std::u32string& typed) {
  // Compares the text as a whole, so several characters arriving together raise one event, and
  // characters that were all refused raise none.
  const std::string before = _text;
  for (char32_t c : typed) Append(c);
  if (_text != before) Changed();
}

// True on the press and on each repeat. One key is tracked at a time, so a newly pressed key takes
// the repeat over from the one before. Pressed at 10.0, a key fires then, at 10.5 and at about
// 10.55.
bool InputField::Pressed(std::string_view key) {
  // A held key repeats after half a second, twenty times a second, as a keyboard does.
  const double now = Time::UnscaledNow();
  if (Keyboard::WentDown(key)) {
    _held = key;
    _repeatAt = now + 0.5;
    return true;
  }
  if (_held != key || !Keyboard::IsHeld(key) || now < _repeatAt) return false;
  // Counted from now and not from the time that was due, so a slow frame gives one repeat and no
  // burst to catch up.
  _repeatAt = now + 0.05;
  return true;
}

void InputField::ProcessKeys() {
  const std::string before = _text;
  const bool shift = Shift();
  // With shift the anchor stays and the selection grows or shrinks; without it both ends go to the
  // new place.
  const auto move = [&](int to) {
    _focus = Clamp(to);
    if (!shift) _anchor = _focus;
    MarkCaret();
  };
  if (!readOnly && Pressed("backspace")) {
    if (HasSelection()) {
      DeleteSelection();
    } else if (_focus > 0) {
      // Selects the character before the caret, so that one path does the erasing. At position 0
      // there is nothing to erase.
      _anchor = _focus - 1;
      DeleteSelection();
    }
  }
  if (!readOnly && Pressed("delete")) {
    if (!HasSelection() && _focus < Length()) _anchor = _focus + 1;
    DeleteSelection();
  }
  if (Pressed("left")) {
    // Without shift an arrow first collapses a selection to its side and takes no step: with 2 to
    // 5 selected, left goes to 2 and right to 5.
    move(HasSelection() && !shift ? std::min(_anchor, _focus) : _focus - 1);
  }
  if (Pressed("right")) {
    move(HasSelection() && !shift ? std::max(_anchor, _focus) : _focus + 1);
  }
  // Up and down go to the ends of the whole text, in fields of several lines too.
  if (Keyboard::WentDown("home") || Keyboard::WentDown("up")) MoveTextStart(shift);
  if (Keyboard::WentDown("end") || Keyboard::WentDown("down")) MoveTextEnd(shift);
  if (Control() && Keyboard::WentDown("a")) {
    _anchor = 0;
    _focus = Length();
    MarkCaret();
  }
  // Caret moves alone raise no event, and two deletions in one call raise one.
  if (_text != before) Changed();
}

void InputField::OnUpdateSelected(BaseEventData& data) {
  if (!_focused) return;
  // Keys typed into the field do not move the selection or press the field.
  data.Use();
  if (const std::string& typed = Input::InputString(); !typed.empty()) {
    Insert(base::DecodeUtf8(typed));
  }
  ProcessKeys();
  if (Keyboard::WentDown("escape")) {
    // Restored before the edit ends, so the end-of-edit listeners receive the text from before the
    // edit.
    Set(_textBeforeEdit, true);
    DeactivateInputField();
    return;
  }
  if (Keyboard::WentDown("return") || Keyboard::WentDown("keypad enter")) {
    // Return ends the edit unless the field takes new lines as text.
    if (_lineType == LineType::MultiLineNewline) {
      Insert(U"\n");
    } else {
      DeactivateInputField();
    }
  }
}

void InputField::ActivateInputField() {
  if (!_textComponent || !IsActiveAndEnabled() || _focused) return;
  _activateNext = true;
}

void InputField::DeactivateInputField() {
  // Cleared before the focus check, so that a request still waiting is dropped as well.
  _activateNext = false;
  if (!_focused) return;
  // Goes before the listeners are called at the end, so one that deactivates the field again
  // returns at once and the event is not raised twice.
  _focused = false;
  _dragging = false;
  _anchor = _focus;
  Input::StopTextInput();
  MarkCaret();
  onEndEdit.Invoke(_text);
}

void InputField::OnLateUpdate() {
  if (_activateNext) {
    _activateNext = false;
    // Checked again, because the field may have been disabled or given another state since the
    // request.
    if (_textComponent && IsActiveAndEnabled() && IsInteractable() && !_focused) {
      _focused = true;
      _textBeforeEdit = _text;
      // A field that gains focus has all its text selected, so typing replaces it.
      _anchor = 0;
      _focus = Length();
      Input::StartTextInput();
      EnsureCaret();
      // If this leads back to OnSelect, ActivateInputField does nothing, because `_focused` is
      // already set.
      Select();
      MarkCaret();
    }
  }
  if (!_focused || !_caret) return;
  // The caret shows in the first half of each period: at a rate of 2 the period is 0.5 seconds,
  // with 0.25 on and 0.25 off. A rate of 0 or less keeps it on and skips the division.
  const bool shown = caretBlinkRate <= 0 || std::fmod(Time::UnscaledNow() - _blinkStart,
                                                      1.0 / caretBlinkRate) < 0.5 / caretBlinkRate;
  // The mesh is marked just when the caret appears or disappears, not on each frame.
  if (shown != _caret->shown) {
    _caret->shown = shown;
    _caret->SetVerticesDirty();
  }
}

void InputField::UpdateLabel() {
  if (_textComponent) {
    if (_inputType == InputType::Password) {
      std::string stars;
      // One for each character, so positions in the label match positions in the text, which the
      // caret and pointer hits rely on.
      for (int i = Length(); i > 0; --i) stars += asteriskChar;
      _textComponent->SetText(stars);
    } else {
      _textComponent->SetText(_text);
    }
  }
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
  MarkCaret();
}

void InputField::EnsureCaret() {
  if (!_textComponent) return;
  // A caret under the current text component is kept. After the text component has been exchanged,
  // the old caret's object is destroyed and a new one made.
  if (_caret && _caret->GetTransform().Parent().Get() == &_textComponent->GetTransform()) return;
  if (_caret) Destroy(Value(Ref<SceneObject>(&_caret->Owner())));
  const Ref<SceneObject> object = SceneObject::Create("Caret", &_textComponent->GetTransform());
  _caret = object->AddComponent<CaretGraphic>();
  _caret->field = this;
  RectTransform& rect = _caret->GetRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  // The same pivot and full stretch give the caret the local coordinates of the text component, so
  // character positions can be drawn without conversion.
  rect.SetPivot(_textComponent->GetRectTransform().Pivot());
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

void InputField::MarkCaret() {
  // Restarts the blink, so the caret is visible right after a move. This also happens before the
  // first focus, when there is no caret object yet.
  _blinkStart = Time::UnscaledNow();
  if (!_caret) return;
  _caret->shown = true;
  _caret->SetVerticesDirty();
}

std::optional<int> InputField::PositionAt(const PointerEventData& data) const {
  if (!_textComponent) return std::nullopt;
  const auto local =
      _textComponent->GetRectTransform().ScreenPointToLocal(data.position, data.PressEventCamera());
  if (!local) return std::nullopt;
  const TextGenerator& generator = _textComponent->CachedTextGenerator();
  const auto& lines = generator.lines();
  const auto& characters = generator.characters();
  // The layout may hold a different number of characters than the text, so the smaller count keeps
  // indices valid for both.
  const int count = std::min(Length(), static_cast<int>(characters.size()));
  if (lines.empty() || count == 0) return 0;
  // The line under the point, or the nearest one above or below the text.
  size_t line = 0;
  // Heights grow upwards, so a point below the bottom of a line goes on to the next. A point above
  // the text stays on the first line, one below it ends on the last.
  while (line + 1 < lines.size() && local->y < lines[line].topY - float(lines[line].height)) {
    ++line;
  }
  const int from = lines[line].startCharIdx;
  const int to = line + 1 < lines.size() ? lines[line + 1].startCharIdx : count;
  for (int i = from; i < to && i < count; ++i) {
    const UICharInfo& c = characters[static_cast<size_t>(i)];
    // The middle of a character divides before from after: at x 10 and width 8, a point at 13
    // gives this position and one at 15 goes on.
    if (local->x < c.cursorPos.x + c.charWidth / 2) return i;
  }
  // Right of a line that has a successor, the position stays before the line's last character,
  // since the one after it begins the next line. With lines starting at 0 and 6 this gives 5; the
  // last line gives the end of the text.
  return line + 1 < lines.size() ? std::max(from, to - 1) : to;
}

bool InputField::MayEdit(const PointerEventData& data) const {
  return IsActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left &&
         _textComponent;
}

void InputField::OnSelect(BaseEventData& data) {
  Selectable::OnSelect(data);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
  DeactivateInputField();
  Selectable::OnDeselect(data);
}

void InputField::OnPointerDown(PointerEventData& data) {
  // Taken before the base handler runs. A press on a field without focus moves no caret, since
  // activation will select the whole text.
  const bool hadFocus = _focused;
  Selectable::OnPointerDown(data);
  if (!MayEdit(data) || !hadFocus) return;
  // A press in a focused field puts the caret under the pointer; with shift it selects up to it.
  if (const auto position = PositionAt(data)) {
    _focus = *position;
    if (!Shift()) _anchor = _focus;
    MarkCaret();
  }
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == InputButton::Left) ActivateInputField();
}

// Dragging selects just in a field that has focus already; the drag that would begin with the
// activating press is ignored.
void InputField::OnBeginDrag(PointerEventData& data) { _dragging = _focused && MayEdit(data); }

void InputField::OnDrag(PointerEventData& data) {
  if (!_dragging || !MayEdit(data)) return;
  if (const auto position = PositionAt(data)) {
    // The anchor stays where the press put it, so the selection stretches from there to the
    // pointer.
    _focus = *position;
    MarkCaret();
  }
}

void InputField::OnEndDrag(PointerEventData& data) {
  if (data.button == InputButton::Left) _dragging = false;
}

void InputField::OnSubmit(BaseEventData&) {
  if (IsActiveAndEnabled() && IsInteractable() && !_focused) _activateNext = true;
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the edit first, so text input stops and the end-of-edit listeners still run when a
  // focused field is disabled.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  // The caret's object hangs under the text component and not under the field, so it is destroyed
  // here explicitly.
  if (_caret) Destroy(Value(Ref<SceneObject>(&_caret->Owner())));
}

void CaretGraphic::Quad(VertexHelper& mesh, Rect area, Color color) const {
  const Color32 c = Color32::From(color);
  const int first = mesh.CurrentVertCount();
  mesh.AddVert({area.Min().x, area.Min().y, 0}, c, {0, 0});
  mesh.AddVert({area.Min().x, area.Max().y, 0}, c, {0, 1});
  mesh.AddVert({area.Max().x, area.Max().y, 0}, c, {1, 1});
  mesh.AddVert({area.Max().x, area.Min().y, 0}, c, {1, 0});
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first);
}

void CaretGraphic::OnPopulateMesh(VertexHelper& mesh) {
  if (!field || !field->_focused || !field->_textComponent) return;
  const Text& text = *field->_textComponent;
  const TextGenerator& generator = field->_textComponent->CachedTextGenerator();
  const auto& characters = generator.characters();
  const auto& lines = generator.lines();
  // Limits the indices below to characters that both the text and the layout have.
  const int count = std::min(field->Length(), static_cast<int>(characters.size()));
  const Rect area = DrawingRect();
  // Where the line of character `i` lies: its top and height.
  const auto lineOf = [&](int i) -> std::pair<float, float> {
    if (lines.empty() || count == 0) {
      // An empty text has no line to measure, so the alignment places the caret: the quotient by 3
      // is the row and the remainder the column. Value 4 is the middle of both; in an area from 0
      // to 40 with font size 20 the top is 20 + 10 = 30.
      const int row = static_cast<int>(text.GetAlignment()) / 3;
      const float size = float(text.GetFontSize());
      const float top = row == 0   ? area.Max().y
                        : row == 1 ? area.Min().y + area.Size().y / 2 + size / 2
                                   : area.Min().y + size;
      return {top, size};
    }
    // Stops at the last line that starts at or before the character, so a position on a line break
    // belongs to the new line.
    size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].startCharIdx <= i) ++line;
    return {lines[line].topY, float(lines[line].height)};
  };
  const auto xOf = [&](int i) {
    if (count == 0) {
      const int column = static_cast<int>(text.GetAlignment()) % 3;
      return column == 0   ? area.Min().x
             : column == 1 ? area.Min().x + area.Size().x / 2
                           : area.Max().x;
    }
    if (i < count) return characters[static_cast<size_t>(i)].cursorPos.x;
    const UICharInfo& last = characters[static_cast<size_t>(count - 1)];
    // Past the last character there is no cursor position, so the caret stands at that character's
    // right edge.
    return last.cursorPos.x + last.charWidth;
  };
  if (field->HasSelection()) {
    const int from = std::min(field->_anchor, field->_focus);
    const int to = std::min(std::max(field->_anchor, field->_focus), count);
    // One rectangle for each character, so a selection over several lines needs no special case.
    // It replaces the caret and does not blink.
    for (int i = from; i < to; ++i) {
      const auto [top, height] = lineOf(i);
      const UICharInfo& c = characters[static_cast<size_t>(i)];
      Quad(mesh, {c.cursorPos.x, top - height, c.charWidth, height}, field->selectionColor);
    }
    return;
  }
  if (!shown) return;
  const auto [top, height] = lineOf(field->_focus);
  // At least one unit wide, so a width of 0 or less still shows a caret.
  const float width = float(std::max(1, field->caretWidth));
  Quad(mesh, {xOf(field->_focus), top - height, width, height}, field->caretColor);
}

}  // namespace engine
