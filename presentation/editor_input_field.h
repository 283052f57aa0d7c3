// The authoring tool's stand-in for the on-screen keyboard: a panel with an input field, a submit
// and a close button, below the scene object "EditorOnly". Showing the panel tells the scripts
// that the keyboard shows, hiding it that it hides; submitting hands them the text and empties
// the field.
#pragma once

#include <string>

#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"

namespace Framework {

class EditorInputField : public engine::Behaviour {
 public:
  // Looked up once, inactive ones included; null when the scene has none.
  static base::Ref<EditorInputField> Instance();

  void RegOnSubmit(const base::Function& function) { _onSubmit = function; }
  void RegOnVisibleChange(const base::Function& function) { _onVisibleChange = function; }
  void Open(const std::string& text, engine::InputField::KeyboardType keyboardType, int inputType);
  void Submit();
  void Close();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline base::Ref<EditorInputField> s_instance;
  static inline bool s_searched = false;

  base::Ref<engine::InputField> _inputFiled;
  base::Ref<engine::Button> _submitButton, _closeButton;
  base::Function _onSubmit, _onVisibleChange;
};

}  // namespace Framework
