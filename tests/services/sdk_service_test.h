// Boots the client on a package whose scripts use the outside-service components, so that each
// test drives them from Lua as a game would, with the desktop stand-ins behind them.
#pragma once

#include <string>

#include "app/app.h"
#include "app/game_manager.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

class SdkServiceTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(app::DescribeApp); }
  SdkServiceTest() {
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("data");
    device.streamingDataPath = Path("package");
    engine::Resources::AddEmbedded(app::BuiltinResources());
  }
  void Step() override { engine::RunFrame(1.0 / 60); }

  // Packs scripts whose entry is `main`, boots on them and waits until Main has run.
  void Boot(std::string_view main, const std::string& identifier = "com.example.dice.android") {
    base::Settings<engine::DeviceSettings>().identifier = identifier;
    WriteFile("game/Lua/Common/Main.lua", main);
    const ProgramRun packed = RunProgram({PACK_PROGRAM, Path("game"), Path("package")}, Path(""));
    ASSERT_EQ(packed.status, 0) << packed.err;
    boot = engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
    RunUntil([&] { return boot->IsRunning() || boot->BootFailure(); });
    ASSERT_FALSE(boot->BootFailure()) << *boot->BootFailure();
  }
  // Runs the restart and waits for Main to have run again: the scripts count their starts.
  void Restart() {
    const int starts = LuaNumber("return starts");
    boot->RestartGame();
    RunUntil([&] { return LuaNumber("return starts") == starts + 1; });
  }
  std::string Lua(const std::string& code) {
    return Framework::LuaManager::Instance->State()->DoString(code).As<std::string>();
  }
  void Run(const std::string& code) { Framework::LuaManager::Instance->State()->DoString(code); }
  int LuaNumber(const std::string& code) {
    return Framework::LuaManager::Instance->State()->DoString(code).As<int>();
  }
  // The scripts' record of what their service tables heard, one entry per call.
  std::string Heard() { return Lua("return table.concat(heard, '; ')"); }
  void StepUntilHeard(const std::string& expected) {
    RunUntil([&] { return Heard() == expected; });
  }

  base::Ref<Game::GameManager> boot;
};

// The beginning of every script of these tests.
inline constexpr std::string_view kScriptHead = R"(
starts = (starts or 0) + 1
heard = heard or {}
function hear(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
  heard[#heard + 1] = table.concat(parts, ' ')
end
)";
