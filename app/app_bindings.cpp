/*
 * Registers the application's types: DescribeApp includes the descriptions of the device services,
 * the game services and the three SDK parts, and then a last step that adds the "boot" settings
 * section and the boot component's class.
 */
#include "app/app.h"
#include "app/boot_settings.h"
#include "app/game_manager.h"
#include "corvane/core/corvane_core.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/netstat/corvane_netstat.h"
#include "platform/base/types/registry.h"
#include "services/device_services.h"
#include "services/services.h"

namespace Game {

void GameManager::Describe(base::Registry& types) {
  // Scripts reach these methods by the quoted names, as in
  // Game.GameManager.Instance:RestartGame(), so a method renamed in C++ must keep its string here.
  types.Class<GameManager, Framework::Manager>("Game.GameManager")
      .Instance()
      .Method("RestartGame", &GameManager::RestartGame)
      .Method("LoadMainScene", &GameManager::LoadMainScene)
      .Method("HandleLogger", &GameManager::HandleLogger)
      .Method("HandleFPS", &GameManager::HandleFPS)
      .Method("HandleKQ", &GameManager::HandleKQ);
}

}  // namespace Game

namespace app {

void DescribeApp(base::Registry& types) {
  types.Include(Framework::DescribeDeviceServices);
  types.Include(Game::DescribeServices);
  types.Include(QuenMoor::CorVane::Core::DescribeCorVaneCore);
  types.Include(QuenMoor::CorVane::Logger::DescribeCorVaneLogger);
  types.Include(QuenMoor::CorVane::NetStat::DescribeCorVaneNetStat);
  types.Include([](base::Registry& types) {
    types.Settings<Game::BootSettings>("boot")
        .Field("preRequestAddress", &Game::BootSettings::preRequestAddress)
        .Doc("One GET to the product's web server, whose outcome is only logged; empty skips it.");
    Game::GameManager::Describe(types);
  });
}

}  // namespace app
