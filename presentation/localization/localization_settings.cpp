/*
 * Holds the language tables and settles which language is current. CurrentLanguage uses the cached
 * value, then the stored preference, then the system language mapped through SystemMap.
 * SetCurrentLanguage checks a choice and updates preference and cache together. The tables are
 * built on first use and shared by reference afterwards.
 */
#include "presentation/localization/localization_settings.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "runtime/host/debug.h"

namespace Framework {

using Names = std::map<std::string, std::string>;
using S = SupportedLanguages;

const std::vector<std::string>& SupportedLanguages::SupportedList() {
  // Order matters, since the first entry is the fallback. Chinese and ChineseSimplified are
  // absent, so choosing either is refused.
  static const std::vector<std::string> list = {
      English, German, French, Italian, Turkish, ChineseTraditional, Spanish};
  return list;
}

bool SupportedLanguages::IsSupported(const std::string& language) {
  const auto& list = SupportedList();
  return std::find(list.begin(), list.end(), language) != list.end();
}

// The three Chinese names a device may report lead to ChineseTraditional, the one Chinese entry in
// SupportedList. A name without an entry, such as "Dutch", is left to the fallback in
// GetSystemLanguage.
const Names& SupportedLanguages::SystemMap() {
  static const Names map = {{"English", English},
                            {"German", German},
                            {"French", French},
                            {"Italian", Italian},
                            {"Turkish", Turkish},
                            {"Spanish", Spanish},
                            {"Chinese", ChineseTraditional},
                            {"ChineseSimplified", ChineseTraditional},
                            {"ChineseTraditional", ChineseTraditional}};
  return map;
}

// Covers the unsupported languages too. Chinese and ChineseSimplified share "zh-CN", so a code
// does not always lead back to a single language.
const Names& SupportedLanguages::LanguageCodeMap() {
  static const Names map = {
      {English, "en-US"},    {German, "de-DE"},     {French, "fr-FR"},
      {Italian, "it-IT"},    {Turkish, "tr-TR"},    {ChineseTraditional, "zh-TW"},
      {Spanish, "es-ES"},    {Chinese, "zh-CN"},    {ChineseSimplified, "zh-CN"},
      {Dutch, "nl-NL"},      {Indonesian, "id-ID"}, {Japanese, "ja-JP"},
      {Korean, "ko-KR"},     {Norwegian, "no-NO"},  {Polish, "pl-PL"},
      {Portuguese, "pt-PT"}, {Russian, "ru-RU"},    {Swedish, "sv-SE"},
      {Thai, "th-TH"},       {Vietnamese, "vi-VN"}};
  return map;
}

// Has no entry for languages such as Dutch or Thai, so a lookup by an arbitrary language name must
// allow for a miss.
const Names& SupportedLanguages::LanguageConfigNameMap() {
  static const Names map = {
      {English, "LangEN"}, {German, "LangDE"},  {French, "LangFR"},
      {Italian, "LangIT"}, {Turkish, "LangTR"}, {ChineseTraditional, "LangTW"},
      {Spanish, "LangES"}, {Chinese, "LangCN"}, {ChineseSimplified, "LangCN"}};
  return map;
}

// Chinese and ChineseSimplified show the traditional name: the client ships only that script.
const Names& SupportedLanguages::NativeLanguageMap() {
  static const Names map = {
      {English, "English"},  {German, "Deutsch"},   {French, "Français"},
      {Italian, "Italiano"}, {Turkish, "Türkçe"},   {ChineseTraditional, "繁體中文"},
      {Spanish, "Español"},  {Chinese, "繁體中文"}, {ChineseSimplified, "繁體中文"}};
  return map;
}

std::string SupportedLanguages::GetSystemLanguage() {
  const std::string& system = engine::Application::Facts().language;
  Debug::Log("系统语言 " + system);
  const auto found = SystemMap().find(system);
  // The second test matters if a language is taken out of SupportedList but left in SystemMap. As
  // the tables stand, "ChineseSimplified" gives ChineseTraditional and "Dutch" gives English.
  if (found != SystemMap().end() && IsSupported(found->second)) return found->second;
  return SupportedList().front();
}

namespace {

// Read lazily and kept for the run.
struct Current {
  std::string s_currentLanguage;  // empty until first read
};

}  // namespace

std::string LocalizationSettings::CurrentLanguage() {
  // A reference to the shared string, so the assignments below fill the cache and later calls
  // return early.
  std::string& current = base::Global<Current>().s_currentLanguage;
  if (!current.empty()) return current;
  // A missing preference becomes empty, and a stored name that is no longer supported is treated
  // the same way.
  current = engine::Preferences::GetString(s_currentLanguageKey).value_or("");
  // Not stored: a later change of the device's language still counts until the player chooses.
  if (current.empty() || !S::IsSupported(current)) current = S::GetSystemLanguage();
  return current;
}

void LocalizationSettings::SetCurrentLanguage(const std::string& language) {
  std::string& current = base::Global<Current>().s_currentLanguage;
  if (language.empty()) {
    engine::Preferences::DeleteKey(s_currentLanguageKey);
    // Worked out at once, so the cache does not go on returning the forgotten choice.
    current = S::GetSystemLanguage();
  } else if (!S::IsSupported(language)) {
    // Neither the preference nor the cache is touched, so the previous language stays in force.
    Debug::LogWarning("Unsupported language: " + language);
  } else {
    engine::Preferences::SetString(s_currentLanguageKey, language);
    // Keeps the cache in step with the preference. Nothing is announced here: components that took
    // their value when they woke keep it.
    current = language;
  }
}

}  // namespace Framework
