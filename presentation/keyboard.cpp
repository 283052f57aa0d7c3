/*
 * Drives the on-screen keyboard by polling. Open creates it, OnUpdate compares its status with the
 * last one seen and calls the script handlers on a change, and Close or a tap hides it. Where no
 * such keyboard is supported and the program runs in the editor, Open passes the request and the
 * handlers to EditorInputField instead.
 */
#include "presentation/keyboard.h"

#include "platform/engine/device/application.h"
#include "platform/engine/input/input.h"
#include "presentation/editor_input_field.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

void Keyboard::Open(const std::string& opening) {
  if (engine::ScreenKeyboard::IsSupported()) {
    text = opening;
    const bool secure = _inputType == InputType::Password;
    _keyboard = engine::ScreenKeyboard::Open(
        opening, {.type = static_cast<int>(_keyboardType),
                  .autocorrection = !secure && _inputType == InputType::AutoCorrect,
                  .multiline = _multiLine,
                  .secure = secure});
  } else if (engine::Application::Facts().editor) {
    const auto field = EditorInputField::Instance();
    if (!field) return;
    // Handlers are handed over at each opening, so one registered later reaches the panel only at
    // the next Open.
    field->RegOnSubmit(_onSubmit);
    field->RegOnVisibleChange(_onVisibleChange);
    field->Open(opening, _keyboardType, static_cast<int>(_inputType));
  }
}

void Keyboard::Close() {
  if (_keyboard) _keyboard->Hide();
  _keyboard = nullptr;
}

void Keyboard::OnUpdate() {
  if (!_keyboard) return;
  const Status status = _keyboard->GetStatus();
  if (status != _previousStatus) {
    text = _keyboard->GetText();
    const Status previous = _previousStatus;
    _previousStatus = status;
    // Let go before the handlers run, so that a handler which calls Open keeps its new keyboard.
    // Going from Visible to Done reports hidden first, then submits the text.
    if (status != Status::Visible) _keyboard = nullptr;
    if (previous == Status::Visible || status == Status::Visible) {
      LuaFunctionHelper::Call(_onVisibleChange, status == Status::Visible);
    }
    if (status == Status::Done) LuaFunctionHelper::Call(_onSubmit, text);
  }
  // A tap anywhere closes it, without a word to the scripts.
  if (_keyboard && _keyboard->IsVisible() && engine::Input::GetMouseButtonDown(0)) {
    _keyboard->Hide();
    _keyboard = nullptr;
  }
}

void Keyboard::OnDestroy() {
  // Close calls neither handler, so they can be released before it.
  LuaFunctionHelper::Dispose(_onSubmit);
  LuaFunctionHelper::Dispose(_onVisibleChange);
  Close();
}

}  // namespace Framework
