/*
 * Answers which build, environment and language the game runs in. The settings asset is loaded on
 * first use and shared by the static calls, while a stored preference takes precedence over its
 * environment name. Language codes and config names come from the framework's tables, and those of
 * the current language are cached until SetCurrentLanguage clears them. Changes to environment and
 * build number are made to the shared object in memory; SetEnviromentName also writes the
 * preference.
 */
#include "game/game_settings.h"

#include "platform/base/system/global.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "presentation/localization/localization_settings.h"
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
  // A reference to the global slot, so what is loaded or made here is kept. A missing asset is
  // replaced by default settings, which spares callers a null test and keeps the warning from
  // repeating on later calls.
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
  // The argument of value_or is evaluated in any case, so the asset is loaded even when a
  // preference exists.
  return Preferences::GetString(kEnvironmentKey).value_or(Instance()->environment);
}

void GameSettings::SetEnviromentName(const std::string& name) {
  Instance()->environment = name;
  Preferences::SetString(kEnvironmentKey, name);
}

bool GameSettings::IsRelease() { return GetEnviromentName() == "Release"; }
bool GameSettings::IsBeta() { return GetEnviromentName() == "Beta"; }
bool GameSettings::IsReleaseOrBeta() { return IsRelease() || IsBeta(); }

// Outside Release and Beta the answer is true for everyone; in those two it takes the editor or a
// nonzero stored flag.
bool GameSettings::IsCheatingUser() {
  return engine::Application::Facts().editor || !IsReleaseOrBeta() ||
         Preferences::GetInt(kCheatingKey).value_or(0) != 0;
}

std::string GameSettings::GetVersion() { return engine::Application::Facts().version; }
int GameSettings::GetBuildNumber() { return Instance()->buildNumber; }
std::string GameSettings::GetFullVersion() {
  return GetVersion() + "." + std::to_string(GetBuildNumber());
}

// No preference is written, so a stored environment name still wins in GetEnviromentName.
void GameSettings::SetBuildParamsInEditor(const std::string& name, int number) {
  Instance()->environment = name;
  Instance()->buildNumber = number;
}

namespace {

// Worked out on first use for the current language.
struct LanguageCache {
  std::optional<std::string> code, configName;
};

std::optional<std::string> Lookup(const std::map<std::string, std::string>& map,
                                  const std::string& language) {
  const auto found = map.find(language);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::string GameSettings::GetCurrentLanguage() {
  return Framework::LocalizationSettings::CurrentLanguage();
}

void GameSettings::SetCurrentLanguage(const std::string& language) {
  Framework::LocalizationSettings::SetCurrentLanguage(language);
  // Dropped after the change, so the next lookup works with the new language.
  base::Global<LanguageCache>() = {};
}

std::string GameSettings::CurrentLanguageCode() {
  auto& code = base::Global<LanguageCache>().code;
  // An unknown language is cached as an empty string, which counts as set, so the table is not
  // searched again.
  if (!code) {
    code = Lookup(Framework::SupportedLanguages::LanguageCodeMap(), GetCurrentLanguage())
               .value_or(std::string());
  }
  return *code;
}

std::string GameSettings::CurrentLanguageConfigName() {
  auto& name = base::Global<LanguageCache>().configName;
  if (!name) {
    name = Lookup(Framework::SupportedLanguages::LanguageConfigNameMap(), GetCurrentLanguage())
               .value_or(std::string());
  }
  return *name;
}

// A language missing from the table gets the current language's code instead of an error.
std::string GameSettings::GetLanguageCode(const std::string& language) {
  return Lookup(Framework::SupportedLanguages::LanguageCodeMap(), language)
      .value_or(CurrentLanguageCode());
}

std::string GameSettings::GetLanguageConfigName(const std::string& language) {
  return Lookup(Framework::SupportedLanguages::LanguageConfigNameMap(), language)
      .value_or(CurrentLanguageConfigName());
}

// A language missing from the table is returned under the name given.
std::string GameSettings::GetNativeLanguage(const std::string& language) {
  return Lookup(Framework::SupportedLanguages::NativeLanguageMap(), language).value_or(language);
}

std::vector<std::string> GameSettings::GetSupportedLanguageList() {
  return Framework::SupportedLanguages::SupportedList();
}

bool GameSettings::GetSimulateSafeAreaInEditor() {
  return Framework::AdaptiverSettings::SimulateSafeAreaInEditor();
}

void GameSettings::SetSimulateSafeAreaInEditor(bool simulate) {
  Framework::AdaptiverSettings::SetSimulateSafeAreaInEditor(simulate);
}

}  // namespace Game
