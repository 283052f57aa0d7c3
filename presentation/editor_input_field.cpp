/*
 * Runs a panel that takes typed text and passes it to a registered Lua function, with a second one
 * told of the panel's visibility. The submit button and the end of editing both lead to Submit.
 * Showing and hiding are reported from OnEnable and OnDisable, so Close only has to switch the
 * object off.
 */
#include "presentation/editor_input_field.h"

#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

base::Ref<EditorInputField> EditorInputField::Instance() {
  // Once OnDestroy has cleared the found panel, the next call searches again.
  if (!s_searched || !s_instance) {
    s_searched = true;
    if (const auto holder = engine::SceneObject::Find("EditorOnly")) {
      s_instance =
          holder->GetComponent<EditorInputField>(engine::SceneObject::Search::Children, true);
    }
  }
  return s_instance;
}

void EditorInputField::OnWake() {
  if (_inputFiled) {
    _inputFiled->onEndEdit.Add([self = base::Ref(this)](const std::string&) {
      if (self) self->Submit();
    });
  }
  if (_submitButton) _submitButton->onClick.Add(base::Bind(this, &EditorInputField::Submit));
  if (_closeButton) _closeButton->onClick.Add(base::Bind(this, &EditorInputField::Close));
}

void EditorInputField::Open(const std::string& text, engine::InputField::KeyboardType keyboardType,
                            int inputType) {
  if (_inputFiled) {
    _inputFiled->SetText(text);
    _inputFiled->SetKeyboardType(keyboardType);
    _inputFiled->SetInputType(static_cast<engine::InputField::InputType>(inputType));
  }
  // Activating an object that is already active brings no OnEnable, so the scripts are told here;
  // otherwise OnEnable tells them.
  if (Owner().IsActive()) {
    LuaFunctionHelper::Call(_onVisibleChange, true);
  } else {
    Owner().SetActive(true);
  }
}

void EditorInputField::Submit() {
  if (!_inputFiled) return;
  LuaFunctionHelper::Call(_onSubmit, _inputFiled->GetText());
  _inputFiled->SetText("");
}

void EditorInputField::Close() { Owner().SetActive(false); }

void EditorInputField::OnEnable() { LuaFunctionHelper::Call(_onVisibleChange, true); }
void EditorInputField::OnDisable() { LuaFunctionHelper::Call(_onVisibleChange, false); }

void EditorInputField::OnDestroy() {
  LuaFunctionHelper::Dispose(_onSubmit);
  LuaFunctionHelper::Dispose(_onVisibleChange);
  if (s_instance.Get() == this) s_instance = nullptr;
}

}  // namespace Framework
