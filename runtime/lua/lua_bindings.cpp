#include "runtime/lua/lua_bindings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"
#include "runtime/lua/lua_manager.h"

namespace Framework {

void DescribeLua(base::Registry& types) {
  types.Class<LuaManager, FrameworkComponent>("Framework.LuaManager")
      .Instance()
      .Method("InitStart", &LuaManager::InitStart)
      .Method("RestartMain", &LuaManager::RestartMain)
      .Method("AddSearchBundle", &LuaManager::AddSearchBundle)
      .Names("name, bundle")
      .Method("ClearSearchBundle", &LuaManager::ClearSearchBundle)
      .Method("DoFile", &LuaManager::DoFile)
      .Names("fileName")
      .Method("FindFile", &LuaManager::FindFile)
      .Names("fileName")
      .Method("GetTable", &LuaManager::GetTable)
      .Names("name")
      .Method("GetFunction", &LuaManager::GetFunction)
      .Names("name")
      .Method("CallFunction", &LuaManager::CallFunction)
      .Names("name")
      .Method("NewTable", &LuaManager::NewTable)
      .Method("LuaGC", &LuaManager::LuaGC)
      // A script is running on the state: closing waits for the end of the frame.
      .Method("Close", &LuaManager::CloseAtFrameEnd)
      .Method("AttachProfiler", &LuaManager::AttachProfiler)
      .Method("DetachProfiler", &LuaManager::DetachProfiler);
}

}  // namespace Framework
