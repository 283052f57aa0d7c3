// The folders and switches of the Lua host. The folders inside the package matter only when bundles
// are simulated: a device reads every script from the Lua bundles. The package folder stands for
// the engine's data path.
#pragma once

#include <string>

namespace Framework {

class LuaConst {
 public:
  // "<package>/Scripts/Lua" and "<package>/Binding/Lua".
  static std::string ScriptFolder();
  static std::string BindingFolder();
  // "<package>/Editor", searched first inside the authoring tool.
  static std::string EditorFolder();
  static std::string PlatformFolder() { return "Android"; }
  // "<persistent>/Android/Lua", and below it the debugger's folder.
  static std::string PersistentLuaFolder();
  static std::string DebuggerFolder() { return PersistentLuaFolder() + "/mobdebug/"; }

  static constexpr bool OpenLuaSocket = true;
  static constexpr bool OpenDebugger = false;
};

}  // namespace Framework
