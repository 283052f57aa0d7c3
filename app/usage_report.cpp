#include "app/usage_report.h"

#include "platform/base/system/process_usage.h"
#include "platform/base/text/format.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"

namespace app {

std::string UsageReport() {
  int references = -1;
  long luaKiB = -1;
  const auto lua = Framework::LuaManager::Instance;
  if (script::State* state = lua ? lua->State() : nullptr) {
    // What is garbage is not held: a collection first, so that only what lives is counted.
    state->CollectGarbage();
    references = state->ReferenceCount();
    luaKiB = static_cast<long>(state->DoString("return collectgarbage('count')").As<double>());
  }
  const base::ProcessUsage usage = base::CurrentProcessUsage();
  return base::Format(
      "memory {0} KiB, threads {1}, descriptors {2}, objects {3}, Lua references {4}, Lua {5} KiB",
      usage.residentKiB, usage.threads, usage.descriptors,
      static_cast<uint64_t>(engine::SceneObject::LiveCount()), references, luaKiB);
}

}  // namespace app
