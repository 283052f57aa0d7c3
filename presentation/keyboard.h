// Opens the device's on-screen keyboard for the scripts and tells them when it shows or hides and
// what was typed when it was finished. Inside the authoring tool, which has no such keyboard, an
// ordinary input field panel (EditorInputField) takes its place. A tap anywhere while it shows
// closes it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/types/value.h"
#include "platform/engine/input/screen_keyboard.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/input_field.h"

namespace Framework {

class Keyboard : public engine::Behaviour {
 public:
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  using Status = engine::ScreenKeyboard::Status;

  std::string text;

  // Called with whether it shows, and with the text when it was finished.
  void RegOnSubmit(const base::Function& function) { _onSubmit = function; }
  void RegOnVisibleChange(const base::Function& function) { _onVisibleChange = function; }
  void Open(const std::string& text);
  void Close();

  bool IsOpen() const { return static_cast<bool>(_keyboard); }

  static void Describe(base::Registry& types);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::InputField::KeyboardType _keyboardType = engine::InputField::KeyboardType::Default;
  InputType _inputType = InputType::Standard;
  bool _multiLine = false;
  std::shared_ptr<engine::ScreenKeyboard> _keyboard;
  Status _previousStatus = Status::Done;
  base::Function _onSubmit, _onVisibleChange;
};

}  // namespace Framework
