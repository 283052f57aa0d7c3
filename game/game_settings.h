// The build settings: the environment the build was made for ("Test", "Beta" or "Release") and its
// build number, from the resource "GameSettings", with the overrides a tester stores on the device.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"

namespace Game {

class GameSettings : public engine::Asset {
 public:
  // Loaded on first use; when the resource is missing an empty one stands in, with a warning.
  static std::shared_ptr<GameSettings> Instance();

  // The stored override when there is one, else the asset's. Setting stores the override too.
  static std::string GetEnviromentName();
  static void SetEnviromentName(const std::string& name);

  static bool IsRelease();
  static bool IsBeta();
  static bool IsReleaseOrBeta();
  static bool RecordLaunchTimeEnabled() { return !IsReleaseOrBeta(); }
  // The debug switch: in the editor, outside Release and Beta, or when a tester stored a non-zero
  // "CheatingData.IsCheatingUser".
  static bool IsCheatingUser();

  static std::string GetVersion();
  static int GetBuildNumber();
  static std::string GetFullVersion();  // "1.2.0.57"

  // The language in use, one of the supported ones. Setting it stores the choice (empty forgets
  // it) and drops the code and configuration name worked out for the old one.
  static std::string GetCurrentLanguage();
  static void SetCurrentLanguage(const std::string& language);
  // "en-US" and "LangEN" for the current language, worked out once; empty for a language without
  // one.
  static std::string CurrentLanguageCode();
  static std::string CurrentLanguageConfigName();
  // The same for any language; one not in the table gives the current language's.
  static std::string GetLanguageCode(const std::string& language);
  static std::string GetLanguageConfigName(const std::string& language);
  // The language's name in itself ("Deutsch"); one not in the table gives the name back.
  static std::string GetNativeLanguage(const std::string& language);
  static std::vector<std::string> GetSupportedLanguageList();

  // The editor's safe-area simulation; false on devices.
  static bool GetSimulateSafeAreaInEditor();
  static void SetSimulateSafeAreaInEditor(bool simulate);

  // Writes the asset's fields and stores no override.
  static void SetBuildParamsInEditor(const std::string& name, int number);

  std::string environment = "Test";
  int buildNumber = 0;
};

}  // namespace Game
