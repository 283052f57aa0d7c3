// A boot object with the main-thread queue and the given services, and a Lua state that sees them.
#pragma once

#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "services/device_services.h"
#include "tests/support/process_test.h"

class ServiceTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(Framework::DescribeDeviceServices); }

  ServiceTest() : boot(engine::SceneObject::Create("boot")) {
    manager = boot->AddComponent<Framework::Manager>();
    manager->AddComponent<Framework::ThreadLoom>();
  }
  ~ServiceTest() override { base::ResetProcess(); }
  void Step() override { engine::RunFrame(1.0 / 60); }

  base::Value Run(const std::string& code) { return lua.DoString(code); }
  // Frames run until the Lua expression is true.
  void RunUntilLua(const std::string& expression) {
    RunUntil([&] { return Run("return " + expression) == base::Value(true); });
  }

  base::Ref<engine::SceneObject> boot;
  base::Ref<Framework::Manager> manager;
  script::State lua;
};
