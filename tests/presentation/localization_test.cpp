/*
 * Checks how the current language is decided, how localized values are picked for it, and how
 * texts receive those values and their fonts. The tests share process-wide state: the device
 * settings, the stored preferences and the log. NewRun resets the process between simulated
 * launches while it keeps the data folder, so a stored choice can be told from a cached one. Tests
 * with scripts call StartLua first, and components are set up on inactive objects, so that
 * activating them starts the hand-over to Lua. The font test goes the whole way from source files
 * through a packed bundle to the font on a text.
 */
#include <cmath>

#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/localization/font_manager.h"
#include "presentation/localization/localization_property.h"
#include "presentation/localization/localization_settings.h"
#include "presentation/presentation.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/assets/bundle_locator.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace base;
using namespace Framework;
using engine::Preferences, engine::SceneObject;

namespace {

class LocalizationTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  LocalizationTest() { Device().persistentDataPath = Path("data"); }
  static engine::DeviceSettings& Device() { return Settings<engine::DeviceSettings>(); }
  // A fresh run: the cached language is forgotten, the stored one is not.
  void NewRun(const std::string& systemLanguage) {
    // A copy, not a reference, because the settings object is reset on the next line. Writing it
    // back afterwards keeps the following run on the same data folder.
    const std::string data = Device().persistentDataPath;
    ResetProcess();
    CaptureLog();
    Device().persistentDataPath = data;
    Device().language = systemLanguage;
  }
  // Must run before Run(), which goes through the lua reference set here. The manager is kept as
  // well, since the font test adds further components to it.
  void StartLua() {
    boot = SceneObject::Create("boot");
    manager = boot->AddComponent<Manager>();
    manager->AddComponent<ThreadLoom>();
    lua = manager->AddComponent<LuaManager>();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // One frame of 0.05 seconds, the same step the font test uses where it runs frames by hand.
  void Step() override { engine::RunFrame(0.05); }

  Ref<SceneObject> boot;
  Ref<Manager> manager;
  Ref<LuaManager> lua;
};

TEST_F(LocalizationTest, TheSystemLanguageDecidesUntilThePlayerChooses) {
  NewRun("ChineseSimplified");
  // Simplified Chinese is resolved to the traditional variant. The next check shows that a
  // language derived from the system is not written to the preferences, so a later run can derive
  // another one.
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "ChineseTraditional");
  EXPECT_FALSE(Preferences::HasKey(LocalizationSettings::s_currentLanguageKey));
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("系统语言 ChineseSimplified")));

  NewRun("Japanese");  // it has a code, but is not shipped
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");

  // A refused name is logged and leaves the current language as it was, while a supported one
  // takes effect at once.
  LocalizationSettings::SetCurrentLanguage("Japanese");
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("Unsupported language: Japanese")));
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
  LocalizationSettings::SetCurrentLanguage("German");
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "German");

  NewRun("French");  // the choice outlives the run
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "German");
  // This call withdraws the choice: the key is gone from the preferences and the system language,
  // French in this run, decides again.
  LocalizationSettings::SetCurrentLanguage("");
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "French");
  EXPECT_FALSE(Preferences::HasKey(LocalizationSettings::s_currentLanguageKey));

  // Written straight to the preferences, because SetCurrentLanguage would refuse this name and
  // store nothing.
  Preferences::SetString(LocalizationSettings::s_currentLanguageKey, "Klingon");
  NewRun("Spanish");  // a stored name that is not supported counts as none, and stays
  EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "Spanish");
  EXPECT_EQ(Preferences::GetString(LocalizationSettings::s_currentLanguageKey), "Klingon");
  // The two maps differ in extent: Thai has a language code but no config name, so finding a code
  // does not show that a language can be chosen.
  EXPECT_EQ(SupportedLanguages::LanguageCodeMap().at("Thai"), "th-TH");
  EXPECT_FALSE(SupportedLanguages::LanguageConfigNameMap().contains("Thai"));
}

TEST_F(LocalizationTest, APropertyYieldsItsLanguagesValueOrItsOrigin) {
  LocalizationSettings::SetCurrentLanguage("German");
  LocalizationFloat size;
  size._originValue = 30;
  // NaN does not equal itself under ==, so the check for the empty value needs a comparison that
  // takes two NaNs as equal. Otherwise GetValue would return NaN here instead of 30.
  size._emptyValue = NAN;
  // Languages and values are matched by index. Turkish is at index 3 while the values end at index
  // 2, so its lookup must return the given default and not read past the end.
  size._languages = {{"English", "German", "French", "Turkish"}};
  size._values = {{20, NAN, 26}};
  EXPECT_EQ(size.GetValue(), 30);  // German's entry is the empty value
  EXPECT_EQ(size.GetLanguageValue("English", -1), 20);
  EXPECT_EQ(size.GetLanguageValue("french", -1), -1);   // exact names only
  EXPECT_EQ(size.GetLanguageValue("Turkish", -1), -1);  // beyond the values
  // With no value list at all, even a listed language yields the default.
  size._values.reset();
  EXPECT_EQ(size.GetLanguageValue("English", -1), -1);

  LocalizationTextSerializable title;
  title._languages = {{"German", "French"}};
  title._values = {{std::nullopt, std::string("Titre")}};
  title._originValue = "Title";
  EXPECT_EQ(title.GetValue(), "Title");  // a missing text equals the missing empty value
  // Now the missing German text differs from the empty value, so it is returned as it stands and
  // the origin is not used.
  title._emptyValue = "";
  EXPECT_EQ(title.GetValue(), std::nullopt);
  EXPECT_EQ(title.GetLanguageValue("French", "x"), "Titre");
}

TEST_F(LocalizationTest, WakingComponentsHandTheirValuesAndKeysToTheScripts) {
  LocalizationSettings::SetCurrentLanguage("French");
  StartLua();
  // Both handlers append to one string, so the final comparison checks the calls, their arguments
  // and their order together.
  Run(R"(
    heard = ""
    function OnSetLocalizationProperty(component, kind, value)
      heard = heard .. kind .. "=" .. tostring(value) .. " (" .. component:GetLanguageValue("English", 0) .. ");"
    end
    function OnLocalizeText(text, key)
      text.text = key .. "!"
      heard = heard .. "text " .. key .. ";"
    end
  )");
  // Just the first type leads to a call: French is at index 1 and gives 24, and the handler asks
  // for English and gets 20, hence "FontSize=24 (20);". The other two must add nothing.
  for (const char* type : {"FontSize", "None", ""}) {
    auto object = SceneObject::Create("Label");
    // Inactive while the fields are filled in, as the component hands over its value when it
    // wakes. On an active object that would happen before the type and the values are set.
    object->SetActive(false);
    auto size = object->AddComponent<LocalizationFloat>();
    size->_type = type;
    size->_originValue = 30;
    size->_languages = {{"English", "French"}};
    size->_values = {{20, 24}};
    object->SetActive(true);
  }
  auto label = SceneObject::Create("Title");
  label->SetActive(false);
  auto text = label->AddComponent<engine::Text>();
  label->AddComponent<LocalizeText>()->_key = "lobby_title";
  label->SetActive(true);
  EXPECT_EQ(Run("return heard").ToString(), "FontSize=24 (20);text lobby_title;");
  EXPECT_EQ(text->GetText(), "lobby_title!");
  EXPECT_EQ(Run(R"(
    local p = Engine.SceneObject.Find("Label"):GetComponent(Framework.LocalizationFloat)
    return p.type .. " " .. p:GetValue()
  )")
                .ToString(),
            "FontSize 24");
}

TEST_F(LocalizationTest, FontsLoadFromTheirBundleAndGoToTextsByName) {
  WriteFile("source/Lua/Common/Main.lua", "function Main() end\n");
  WriteFile("source/GameAssets/Fonts/LangFonts.json",
            R"({"_fontNames": ["Default", "Title", "Lost"],
                "_fonts": [{"asset": "Fonts/Sans.ttf"}, {"asset": "Fonts/Bold.ttf"}]})");
  WriteFile("source/GameAssets/Fonts/Sans.ttf",
            files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  WriteFile("source/GameAssets/Fonts/Bold.ttf",
            files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
  WriteFile("source/GameAssets/Fonts/Note.json", R"({"text": "no fonts"})");
  const ProgramRun pack = RunProgram({PACK_PROGRAM, Path("source"), Path("package")}, Path(""));
  ASSERT_EQ(pack.status, 0) << pack.err;
  IBundleLocator::Install(std::make_shared<PackageBundleLocator>(Path("package")));
  StartLua();
  const auto assets = manager->AddComponent<AssetManager>();
  const auto fonts = manager->AddComponent<FontManager>();
  // The manifest has to be loaded before fonts are requested. The routine's handle turns false
  // when it has finished.
  const auto run = assets->StartRoutine(assets->LoadManifest());
  RunUntil([&] { return !run; });

  auto label = SceneObject::Create("Label");
  auto text = label->AddComponent<engine::Text>();
  const auto before = text->GetFont();
  fonts->SetFont(text, "Title");  // nothing loaded yet
  EXPECT_EQ(text->GetFont(), before);

  // The callback counts its calls, so the last check of this test can show that the failed load
  // did not add one.
  Run(R"(
    loaded = 0
    Framework.FontManager.Instance:LoadFonts("Fonts/LangFonts.json", function() loaded = loaded + 1 end)
  )");
  RunUntil([&] { return Run("return loaded").As<int>() == 1; });
  ASSERT_TRUE(fonts->Fonts());
  Run("Framework.FontManager.Instance:SetFont(Engine.SceneObject.Find('Label'):GetComponent(Engine."
      "Text), 'Title')");
  EXPECT_EQ(text->GetFont()->name, "Bold.ttf");
  fonts->SetFont(text, "Lost");  // a name without a font
  fonts->SetFont(text, "Missing");
  fonts->SetFont(text, "");
  EXPECT_EQ(text->GetFont()->name, "Bold.ttf");

  auto titled = SceneObject::Create("Titled");
  titled->SetActive(false);
  auto second = titled->AddComponent<engine::Text>();
  titled->AddComponent<LocalizeText>();
  titled->SetActive(true);  // no scripts' OnLocalizeText: only the default font
  EXPECT_EQ(second->GetFont()->name, "Sans.ttf");

  // Restart drops the loaded fonts, but a text keeps the font it was given. Setting a font by name
  // then changes nothing until fonts are loaded again.
  fonts->Restart();
  EXPECT_FALSE(fonts->Fonts());
  fonts->SetFont(text, "Default");
  EXPECT_EQ(text->GetFont()->name, "Bold.ttf");

  // A file that is no fonts asset fails to load, as every failed load does: an error, no fonts
  // and no call.
  Run("Framework.FontManager.Instance:LoadFonts('Fonts/Note.json', function() loaded = loaded + 1 "
      "end)");
  RunUntil([&] { return !TakeErrors().empty(); });
  // A few more frames after the error, so that a callback arriving late would still be counted.
  for (int i = 0; i < 5; ++i) engine::RunFrame(0.05);
  EXPECT_FALSE(fonts->Fonts());
  EXPECT_EQ(Run("return loaded").As<int>(), 1);
}

}  // namespace
