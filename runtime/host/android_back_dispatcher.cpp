#include "runtime/host/android_back_dispatcher.h"

#include "platform/engine/device/application.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"

namespace Framework {

void AndroidBackDispatcher::OnStart() {
  const auto& facts = engine::Application::Facts();
  if (facts.platform != engine::Platform::Android && !facts.editor) {
    engine::Destroy(base::Value(base::Ref<AndroidBackDispatcher>(this)));
  }
}

// A failure of the script's handler reaches the frame, which logs it.
void AndroidBackDispatcher::OnUpdate() {
  if (engine::Keyboard::WentDown(kBackKey) && LuaManager::Instance) {
    LuaManager::Instance->CallFunction(std::string(kHandler));
  }
}

}  // namespace Framework
