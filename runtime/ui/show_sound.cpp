#include "runtime/ui/show_sound.h"

#include "runtime/lua/lua_function_helper.h"
#include "runtime/lua/lua_manager.h"

namespace Framework {

void ShowSound::CallOnPlaySound(const std::string& sound) {
  if (!LuaManager::Instance) return;
  const base::Function function = LuaManager::Instance->GetFunction("OnPlaySound");
  LuaFunctionHelper::Call(function, sound);
  // Our own handle of the global; releasing it leaves the call's caught failure alone.
  if (function) function.Release();
}

void ShowSound::OnWake() { CallOnPlaySound(SoundToPlay()); }

}  // namespace Framework
