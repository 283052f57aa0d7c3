#include "runtime/lua/lua_const.h"

#include "platform/base/text/format.h"
#include "platform/engine/device/application.h"

namespace Framework {
namespace {

const std::string& DataPath() { return engine::Application::Facts().streamingDataPath; }

}  // namespace

std::string LuaConst::ScriptFolder() { return DataPath() + "/Scripts/Lua"; }
std::string LuaConst::BindingFolder() { return DataPath() + "/Binding/Lua"; }
std::string LuaConst::EditorFolder() { return DataPath() + "/Editor"; }

std::string LuaConst::PersistentLuaFolder() {
  return base::Format("{0}/{1}/Lua", engine::Application::Facts().persistentDataPath,
                      PlatformFolder());
}

}  // namespace Framework
