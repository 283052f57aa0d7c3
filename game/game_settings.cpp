#include "game/game_settings.h"

#include "platform/base/system/global.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "runtime/host/debug.h"

namespace Game {
namespace {

using engine::Preferences;

constexpr const char* kEnvironmentKey = "GameSettings.EnviromentName";
constexpr const char* kCheatingKey = "CheatingData.IsCheatingUser";

struct Loaded {
  std::shared_ptr<GameSettings> settings;
};

}  // namespace

std::shared_ptr<GameSettings> GameSettings::Instance() {
  auto& loaded = base::Global<Loaded>().settings;
  if (!loaded) {
    loaded = engine::Resources::Load("GameSettings", base::ClassOf<GameSettings>())
                 .As<std::shared_ptr<GameSettings>>();
    if (!loaded) {
      Debug::LogWarning("No GameSettings.");
      loaded = std::make_shared<GameSettings>();
      loaded->name = "GameSettings";
    }
  }
  return loaded;
}

std::string GameSettings::GetEnviromentName() {
  return Preferences::GetString(kEnvironmentKey).value_or(Instance()->environment);
}

void GameSettings::SetEnviromentName(const std::string& name) {
  Instance()->environment = name;
  Preferences::SetString(kEnvironmentKey, name);
}

bool GameSettings::IsRelease() { return GetEnviromentName() == "Release"; }
bool GameSettings::IsBeta() { return GetEnviromentName() == "Beta"; }
bool GameSettings::IsReleaseOrBeta() { return IsRelease() || IsBeta(); }

bool GameSettings::IsCheatingUser() {
  return engine::Application::Facts().editor || !IsReleaseOrBeta() ||
         Preferences::GetInt(kCheatingKey).value_or(0) != 0;
}

std::string GameSettings::GetVersion() { return engine::Application::Facts().version; }
int GameSettings::GetBuildNumber() { return Instance()->buildNumber; }
std::string GameSettings::GetFullVersion() {
  return GetVersion() + "." + std::to_string(GetBuildNumber());
}

void GameSettings::SetBuildParamsInEditor(const std::string& name, int number) {
  Instance()->environment = name;
  Instance()->buildNumber = number;
}

bool GameSettings::GetSimulateSafeAreaInEditor() {
  return Framework::AdaptiverSettings::SimulateSafeAreaInEditor();
}

void GameSettings::SetSimulateSafeAreaInEditor(bool simulate) {
  Framework::AdaptiverSettings::SetSimulateSafeAreaInEditor(simulate);
}

}  // namespace Game
