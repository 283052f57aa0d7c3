#include "game/game.h"
#include "game/device_info.h"
#include "game/game_settings.h"
#include "game/utility.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace Game;
using engine::DeviceSettings, engine::Platform, engine::Preferences;

namespace {

class GameTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  GameTest() { UseDataFolder(); }

  void UseDataFolder() { base::Settings<DeviceSettings>().persistentDataPath = Path("data"); }
  void UseSettingsResource(const std::string& json) {
    WriteFile("resources/GameSettings.json", json);
    engine::Resources::AddFolder(Path("resources"));
  }
};

TEST_F(GameTest, BuildSettingsComeFromTheResourceAndAStoredEnvironmentWins) {
  UseSettingsResource(R"({"environment": "Release", "buildNumber": 57})");
  base::Settings<DeviceSettings>().version = "1.2.0";
  EXPECT_EQ(GameSettings::GetEnviromentName(), "Release");
  EXPECT_EQ(GameSettings::GetFullVersion(), "1.2.0.57");
  EXPECT_TRUE(GameSettings::IsRelease());
  EXPECT_FALSE(GameSettings::RecordLaunchTimeEnabled());

  Preferences::SetString("GameSettings.EnviromentName", "Beta");
  EXPECT_TRUE(GameSettings::IsBeta());
  EXPECT_TRUE(GameSettings::IsReleaseOrBeta());
  GameSettings::SetEnviromentName("Staging");
  EXPECT_EQ(Preferences::GetString("GameSettings.EnviromentName"), "Staging");
  EXPECT_EQ(GameSettings::Instance()->environment, "Staging");
  EXPECT_FALSE(GameSettings::IsReleaseOrBeta());

  // The editor's way writes the fields alone.
  Preferences::DeleteKey("GameSettings.EnviromentName");
  GameSettings::SetBuildParamsInEditor("release", 3);
  EXPECT_FALSE(GameSettings::IsRelease());  // case matters
  EXPECT_EQ(GameSettings::GetBuildNumber(), 3);
  EXPECT_FALSE(Preferences::HasKey("GameSettings.EnviromentName"));
}

TEST_F(GameTest, MissingBuildSettingsAreEmptyWithAWarning) {
  EXPECT_EQ(GameSettings::GetEnviromentName(), "Test");
  EXPECT_EQ(GameSettings::GetBuildNumber(), 0);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith(":No GameSettings.")));
  EXPECT_EQ(GameSettings::Instance(), GameSettings::Instance());
}

TEST_F(GameTest, TheDebugSwitchIsOnInTheEditorOutsideReleaseAndForStoredCheaters) {
  struct Case {
    bool editor;
    std::string environment;
    std::optional<int> cheating;
    bool on;
  };
  const Case cases[] = {
      {true, "Release", std::nullopt, true},
      {false, "Test", std::nullopt, true},
      {false, "Release", std::nullopt, false},
      {false, "Beta", 0, false},
      {false, "Beta", 2, true},
      {false, "Release", -1, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.environment + (each.editor ? " editor" : ""));
    base::Settings<DeviceSettings>().editor = each.editor;
    GameSettings::SetEnviromentName(each.environment);
    if (each.cheating) {
      Preferences::SetInt("CheatingData.IsCheatingUser", *each.cheating);
    } else {
      Preferences::DeleteKey("CheatingData.IsCheatingUser");
    }
    EXPECT_EQ(GameSettings::IsCheatingUser(), each.on);
  }
}

TEST_F(GameTest, TheChannelIsTheIdentifiersLastPartOnAndroidOnly) {
  struct Case {
    Platform platform;
    std::string identifier;
    bool google, amazon, huawei;
  };
  const Case cases[] = {
      {Platform::Android, "com.example.dice.android", true, false, false},
      {Platform::Android, "com.example.dice.amazon", false, true, false},
      {Platform::Android, "com.example.huawei.dice", false, false, false},
      {Platform::Android, "huawei", false, false, true},  // no dot: compared whole
      {Platform::Android, "com.example.dice.Amazon", false, false, false},
      {Platform::IOS, "com.example.dice.amazon", false, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.identifier);
    auto& device = base::Settings<DeviceSettings>();
    device.platform = each.platform;
    device.identifier = each.identifier;
    EXPECT_EQ(Utility::IsGoogle(), each.google);
    EXPECT_EQ(Utility::IsAmazon(), each.amazon);
    EXPECT_EQ(Utility::IsHuaWei(), each.huawei);
    EXPECT_EQ(Utility::IsAndroid(), each.platform == Platform::Android);
    EXPECT_EQ(DeviceInfo::GetDeviceType(), each.platform == Platform::Android ? "android" : "ios");
  }
}

TEST_F(GameTest, TheDeviceIdentifierIsMadeOnceAndKeptUntilItsKeyIsCleared) {
  const std::string first = DeviceInfo::GetDeviceUniqueIdentifier();
  EXPECT_THAT(first, testing::MatchesRegex("[A-Za-z0-9/]{16,22}"));
  EXPECT_EQ(Preferences::GetString("DeviceUniqueIdentifierKey"), first);
  EXPECT_THAT(base::files::Read(Preferences::Path()), testing::HasSubstr(first));

  base::ResetProcess();  // the next start
  UseDataFolder();
  EXPECT_EQ(DeviceInfo::GetDeviceUniqueIdentifier(), first);

  base::ResetProcess();
  UseDataFolder();
  Preferences::DeleteKey("DeviceUniqueIdentifierKey");
  const std::string second = DeviceInfo::GetDeviceUniqueIdentifier();
  EXPECT_NE(second, first);
  EXPECT_EQ(DeviceInfo::GetDeviceUniqueIdentifier(), second);
}

TEST_F(GameTest, AddressesAndReachabilityAreTheDevices) {
  // The loopback has no hardware address, so whatever is found is a real one.
  EXPECT_THAT(DeviceInfo::GetMacAddress(), testing::MatchesRegex("([0-9A-F]{2})*"));
  base::Settings<DeviceSettings>().reachability = engine::Reachability::CarrierData;
  EXPECT_TRUE(DeviceInfo::IsNetworkEnabled());
  EXPECT_FALSE(DeviceInfo::IsWiFikEnabled());
  base::Settings<DeviceSettings>().reachability = engine::Reachability::NotReachable;
  EXPECT_FALSE(DeviceInfo::IsNetworkEnabled());
}

TEST_F(GameTest, ScriptsSeeTheSameNames) {
  UseSettingsResource(R"({"environment": "Beta", "buildNumber": 9})");
  script::State lua;
  lua.DoString(R"(
    local S = Game.GameSettings
    assert(S.enviromentName == "Beta" and S.IsBeta() and S.GetBuildNumber() == 9)
    assert(S.GetFullVersion() == "1.0.0.9" and not S.IsCheatingUser)
    S.enviromentName = "Test"
    assert(S.IsCheatingUser and S.RecordLaunchTimeEnabled)
    S.LuaDebug = true
    assert(not S.LuaDebug and not S.SimulateAssetBundleInEditor)
    assert(Game.Utility.IsGoogle() and Game.DeviceInfo.GetDeviceType() == "android")
    assert(#Game.DeviceInfo.GetDeviceUniqueIdentifier() >= 16))");
  EXPECT_EQ(Preferences::GetString("GameSettings.EnviromentName"), "Test");
}

// A language outside a table falls back to the current language's entry, or for the native name
// to itself; the current entries are kept until the language changes.
TEST_F(GameTest, LanguageTablesAndScreenSizesReachTheScripts) {
  script::State lua;
  GameSettings::SetCurrentLanguage("German");
  lua.DoString(R"(
    local S = Game.GameSettings
    assert(S.CurrentLanguageCode == "de-DE" and S.CurrentLanguageConfigName == "LangDE")
    assert(S.GetLanguageCode("French") == "fr-FR" and S.GetLanguageCode("Klingon") == "de-DE")
    assert(S.GetLanguageConfigName("Thai") == "LangDE")
    assert(S.GetNativeLanguage("French") == "Français" and S.GetNativeLanguage("Thai") == "Thai")
    local list = S.GetSupportedLanguageList()
    assert(list[1] == "English" and #list == 7)
    local r, f = Game.Utility.GetReferenceResolution(), Game.Utility.GetFullScreenTargetSize()
    assert(r.x == 810 and r.y == 1440 and f.x == 1080 and f.y == 1754))");
  GameSettings::SetCurrentLanguage("French");
  EXPECT_EQ(GameSettings::CurrentLanguageCode(), "fr-FR");
  EXPECT_EQ(GameSettings::GetLanguageConfigName("Thai"), "LangFR");
}

}  // namespace
