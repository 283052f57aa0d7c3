// The languages the client ships in and the one chosen. A language is named everywhere by its
// name text ("English", "ChineseTraditional"), which is also the name of the asset variant that
// holds its bundles. The choice is stored between runs; until the player makes one, the device's
// system language decides, read again each run.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Framework {

class SupportedLanguages {
 public:
  static constexpr const char* English = "English";
  static constexpr const char* German = "German";
  static constexpr const char* French = "French";
  static constexpr const char* Italian = "Italian";
  static constexpr const char* Turkish = "Turkish";
  static constexpr const char* ChineseTraditional = "ChineseTraditional";
  static constexpr const char* Spanish = "Spanish";
  static constexpr const char* Chinese = "Chinese";
  static constexpr const char* ChineseSimplified = "ChineseSimplified";
  static constexpr const char* Dutch = "Dutch";
  static constexpr const char* Indonesian = "Indonesian";
  static constexpr const char* Japanese = "Japanese";
  static constexpr const char* Korean = "Korean";
  static constexpr const char* Norwegian = "Norwegian";
  static constexpr const char* Polish = "Polish";
  static constexpr const char* Portuguese = "Portuguese";
  static constexpr const char* Russian = "Russian";
  static constexpr const char* Swedish = "Swedish";
  static constexpr const char* Thai = "Thai";
  static constexpr const char* Vietnamese = "Vietnamese";

  // The supported ones in order; the first is the fallback.
  static const std::vector<std::string>& SupportedList();
  static bool IsSupported(const std::string& language);
  // From the device's system language, by the platform's name of it, to a language.
  static const std::map<std::string, std::string>& SystemMap();
  static const std::map<std::string, std::string>& LanguageCodeMap();
  static const std::map<std::string, std::string>& LanguageConfigNameMap();
  static const std::map<std::string, std::string>& NativeLanguageMap();

  // The device's language when it is supported, else the first supported one.
  static std::string GetSystemLanguage();
};

class LocalizationSettings {
 public:
  static constexpr const char* s_currentLanguageKey = "Localization.CurrentLanguage";

  // Always a supported language: the stored choice, else the system language.
  static std::string CurrentLanguage();
  // Empty forgets the stored choice; an unsupported name is refused with a warning.
  static void SetCurrentLanguage(const std::string& language);
};

}  // namespace Framework
