/*
 * Registers the localization types with the type registry: the language tables and current
 * language, the per-language properties, the font asset, the font manager and the text component.
 * DescribeProperty binds the fields shared by the property classes, and DescribeScriptedProperty
 * builds on it to add methods. DescribeLocalization runs everything in order.
 */
#include "platform/base/types/registry.h"
#include "presentation/localization/font_manager.h"
#include "presentation/localization/localization_property.h"
#include "presentation/localization/localization_settings.h"

namespace Framework {
namespace {

// Returns the builder so that a caller can chain further members onto the same class, as
// DescribeScriptedProperty does. The bound fields come from LocalizationProperty, so one template
// fits each of its subclasses.
template <class C>
base::ClassBuilder<C> DescribeProperty(base::Registry& types, std::string_view name) {
  return types.Class<C, engine::Behaviour>(name)
      .Field("_originValue", &C::_originValue)
      .Field("_emptyValue", &C::_emptyValue)
      .Field("_type", &C::_type)
      .Field("_languages", &C::_languages)
      .Field("_values", &C::_values);
}

// The number and vector forms are the ones scripts read.
template <class C>
void DescribeScriptedProperty(base::Registry& types, std::string_view name) {
  using T = decltype(C::_originValue);
  // T follows the component's own `_originValue`: a float for LocalizationFloat, a Vector2 for
  // LocalizationVector2. The fallback a script passes therefore has the same type as the result.
  DescribeProperty<C>(types, name)
      .Property("type", &C::type)
      .Method("GetValue", &C::GetValue)
      .Method("GetLanguageValue",
              [](const C& self, const std::string& language, const T& fallback) {
                return self.GetLanguageValue(language, fallback);
              })
      .Names("language, fallback");
}

void DescribeLanguages(base::Registry& types) {
  using S = SupportedLanguages;
  auto languages = types.Statics("Framework.SupportedLanguages");
  // Each name serves as both the constant's name and its value, so "English" holds "English". The
  // list repeats the constants of SupportedLanguages by hand and must be kept in step with them.
  // It also holds languages outside SupportedList, such as Dutch, which cannot be chosen as the
  // current one.
  for (const std::string& name : {"English",    "German",     "French",
                                  "Italian",    "Turkish",    "ChineseTraditional",
                                  "Spanish",    "Chinese",    "ChineseSimplified",
                                  "Dutch",      "Indonesian", "Japanese",
                                  "Korean",     "Norwegian",  "Polish",
                                  "Portuguese", "Russian",    "Swedish",
                                  "Thai",       "Vietnamese"}) {
    languages.Constant(name, name);
  }
  languages.StaticProperty("SupportedList", &S::SupportedList)
      .StaticProperty("SystemMap", &S::SystemMap)
      .StaticProperty("LanguageCodeMap", &S::LanguageCodeMap)
      .StaticProperty("LanguageConfigNameMap", &S::LanguageConfigNameMap)
      .StaticProperty("NativeLanguageMap", &S::NativeLanguageMap)
      .Static("GetSystemLanguage", &S::GetSystemLanguage);
  // A getter and setter pair, so a plain assignment runs the checks of SetCurrentLanguage: an
  // unsupported name leaves the language unchanged, and an empty one returns to the system
  // language.
  types.Statics("Framework.LocalizationSettings")
      .StaticProperty("CurrentLanguage", &LocalizationSettings::CurrentLanguage,
                      &LocalizationSettings::SetCurrentLanguage);
}

}  // namespace

void LocalizationFonts::Describe(base::Registry& types) {
  // The field names match the keys used in the data asset, so changing one means changing the
  // assets too.
  types.Class<LocalizationFonts, engine::Asset>("Framework.LocalizationFonts")
      .Field("_fontNames", &LocalizationFonts::_fontNames)
      .Field("_fonts", &LocalizationFonts::_fonts)
      .Method("GetFont", &LocalizationFonts::GetFont)
      .Names("name");
}

void FontManager::Describe(base::Registry& types) {
  types.Class<FontManager, FrameworkComponent>("Framework.FontManager")
      .Instance()
      .Method("LoadFonts", &FontManager::LoadFonts)
      .Names("path, callback: fun()")
      .Method("SetFont", &FontManager::SetFont)
      .Names("text, fontName");
}

void LocalizeText::Describe(base::Registry& types) {
  types.Class<LocalizeText, engine::Behaviour>("Framework.LocalizeText")
      .Field("_key", &LocalizeText::_key)
      .Field("_fontName", &LocalizeText::_fontName)
      .Property("fontName", &LocalizeText::fontName, &LocalizeText::set_fontName);
}

void DescribeLocalization(base::Registry& types) {
  DescribeLanguages(types);
  DescribeScriptedProperty<LocalizationFloat>(types, "Framework.LocalizationFloat");
  DescribeScriptedProperty<LocalizationVector2>(types, "Framework.LocalizationVector2");
  DescribeScriptedProperty<LocalizationVector3>(types, "Framework.LocalizationVector3");
  // Sprites and texts get the fields alone; their values still reach the scripts when the
  // component wakes.
  DescribeProperty<LocalizationSprite>(types, "Framework.LocalizationSprite");
  DescribeProperty<LocalizationTextSerializable>(types, "Framework.LocalizationTextSerializable");
  LocalizationFonts::Describe(types);
  FontManager::Describe(types);
  LocalizeText::Describe(types);
}

}  // namespace Framework
