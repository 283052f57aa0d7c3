/*
 * Checks the engine utilities for paths, the safe area, stages and script access. The functions
 * are called directly or from Lua, and their answers depend on state that the tests set first:
 * device settings, the launcher's insets, the keyboard and the registered modules. That state
 * carries over from one check to the next within a test, so the order of the assignments matters.
 * Stage getters work by sending a notice, which a module registered by the test records as text.
 */
#include "kq/text/text_util.h"
#include "kq/ulib/display/stage.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/handheld.h"
#include "platform/engine/input/keyboard.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::UtilEngine;

namespace {

TEST_F(LauncherTest, PathsLoseBadSeparatorsAndGiveTheirBundleAndVariant) {
  struct Case {
    std::string path, valid;
    int nest;
  };
  // The nest count is the number of separators left after cleaning: "\a//b\" becomes "a/b" and
  // counts 1, while "a//" becomes "a" and counts 0.
  const Case cases[] = {
      {"\\a//b\\", "a/b", 1}, {"", "", 0},       {"a//", "a", 0},
      {"a/b/c", "a/b/c", 2},  {"one", "one", 0}, {"//", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilEngine::ValidatePath(c.path), c.valid) << c.path;
    EXPECT_EQ(UtilEngine::GetPathNest(c.path), c.nest) << c.path;
  }
  // The folder, the space and the part from "@" on are dropped before the case is changed, so
  // "ui/Main Menu@en" is named as "MainMenu" would be.
  EXPECT_EQ(UtilEngine::PathToBundleName("ui/Main Menu@en"),
            kq::Util::ToUnderscoreCase("MainMenu"));
  EXPECT_EQ(UtilEngine::PathToVariantName("ui/Main Menu@en"), "en");
  // Without an "@" there is no variant at all, which differs from an empty one.
  EXPECT_EQ(UtilEngine::PathToVariantName("ui/main"), std::nullopt);
  // Leading underscores and the "!" go, but the inner underscore stays, and so does a digit in
  // first place.
  EXPECT_EQ(UtilEngine::ValidateVarName("__9ab_c!"), "9ab_c");
  EXPECT_EQ(UtilEngine::ValidatePropertyName("a-b c_1"), "abc_1");
  EXPECT_EQ(UtilEngine::RegUncompress(), "[^/]+!");
  EXPECT_EQ(UtilEngine::RegAtlas(), "[^/]+#[^/]*/");
}

TEST_F(LauncherTest, TheSafeAreaFollowsManualInsetsThenTallAndroidScreens) {
  // A reference to the shared settings: each assignment below is seen by the next SafeArea call.
  auto& device = base::Settings<engine::DeviceSettings>();
  struct Case {
    int width, height;
    base::Rect area;
  };
  // 2400 / 1080 is about 2.22, over the limit, so 163 pixels go: 53 before the area and 110 after
  // it, leaving 2237. Turned, the 110 comes first. 2214 / 1080 is exactly 2.05, which does not
  // count as taller.
  const Case cases[] = {
      {1080, 2400, {0, 53, 1080, 2237}},   // portrait, taller than 2.05
      {1080, 2214, {0, 0, 1080, 2214}},    // exactly 2.05: the whole screen
      {2400, 1080, {110, 0, 2237, 1080}},  // turned
  };
  for (const Case& c : cases) {
    device.screenWidth = c.width;
    device.screenHeight = c.height;
    EXPECT_EQ(UtilEngine::SafeArea(), c.area) << c.width << "x" << c.height;
  }
  // The first number is taken from the far end and the second from the near one: the area starts
  // at 0 and is 3000 - 100 = 2900 high.
  launcher->SafeAreaSize = {100, 0};
  device.screenWidth = 1000;
  device.screenHeight = 3000;
  EXPECT_EQ(UtilEngine::SafeArea(), (base::Rect{0, 0, 1000, 2900}));
  UtilEngine::ManualSafeArea() = base::Vector2{10, 20};
  // Manual insets replace the launcher's and are read in the same order: start at 20, height 3000
  // - 10 - 20 = 2970.
  EXPECT_EQ(UtilEngine::SafeArea(), (base::Rect{0, 20, 1000, 2970}));
  device.platform = engine::Platform::IOS;  // manual insets win on any platform
  EXPECT_EQ(UtilEngine::SafeArea(), (base::Rect{0, 20, 1000, 2970}));
  // Needed before the next check, because manual insets would hide the area that the device
  // reports.
  UtilEngine::ManualSafeArea().reset();
  device.safeArea = base::Rect{0, 30, 1000, 2900};
  EXPECT_EQ(UtilEngine::SafeArea(), (base::Rect{0, 30, 1000, 2900}));
  device.platform = engine::Platform::Linux;
  // The device's area is still set, but on this platform it is not used and the whole screen comes
  // back.
  EXPECT_EQ(UtilEngine::SafeArea(), (base::Rect{0, 0, 1000, 3000}));
}

// Listens for the stage notice, writes its arguments down as one line of text and answers with a
// stage. Optional values that were not given leave no trace in the text, so a test can tell them
// from given ones.
struct StageModule : base::Object {
  void OnStage(kq::NoticeResult& result, double layer, bool overlay, bool fullScreen, bool twoD,
               std::optional<float> width, std::optional<float> height, bool expand,
               std::optional<float> distance, std::optional<float> fieldOfView) {
    asked =
        base::Value(layer).ToString() + (overlay ? " overlay" : "") + (fullScreen ? " full" : "") +
        (twoD ? " 2D" : "") + (width ? " w" + base::Value(*width).ToString() : "") +
        (height ? " h" + base::Value(*height).ToString() : "") + (expand ? " expand" : " shrink") +
        (distance ? " d" + base::Value(*distance).ToString() : "") +
        (fieldOfView ? " fov" + base::Value(*fieldOfView).ToString() : "");
    // The layer arrives as a double and is cut to a whole number here, so 2.5 would ask for layer
    // 2, while the text keeps 2.5.
    result.Data = kq::ulib::Stage::InstanceOverlay(static_cast<int>(layer));
  }
  // Static, so the test can read it without holding the module instance.
  static inline std::string asked;
};

TEST_F(LauncherTest, StageGettersSendTheNineArgumentsAndGiveTheStage) {
  // Built once and never deleted, so the registered library stays valid after this test has ended.
  static const kq::Library& library = *[] {
    auto* test = new kq::Library("ulibstage");
    test->Module<StageModule>("ulibstage.StageModule")
        .Handler("OnStage", &StageModule::OnStage)
        .On(kq::ulib::GID::ni_ui_stage);
    return test;
  }();
  // The interface module answers first; a module registered later hears the same arguments.
  const auto made = UtilEngine::GetStageFullScreen(1);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Layer(), 1);
  kq::Util::RegisterModule(library);
  // Must come after the registration, or the recorded text would stay empty.
  const auto stage = UtilEngine::GetStageExpand(3, 810, 1440);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->Layer(), 3);
  EXPECT_EQ(StageModule::asked, "3 overlay w810 h1440 expand");
  // The 3D form sends neither overlay nor 2D, and the missing height is simply absent from the
  // text.
  UtilEngine::GetStageShrink3D(2.5f, 100, std::nullopt, 10, 45);
  EXPECT_EQ(StageModule::asked, "2.5 w100 shrink d10 fov45");
  UtilEngine::GetStageFullScreen2D(4, std::nullopt);
  EXPECT_EQ(StageModule::asked, "4 full 2D expand");
  // The asset catalogue answers the typed wrappers of its notices.
  EXPECT_NO_THROW(UtilEngine::InitManifest());
}

TEST_F(LauncherTest, ScriptsReachTheUtilitiesAndTheModifierKeys) {
  script::State lua;
  lua.DoString("kq.ulib.UtilEngine.OpenURL('https://example.invalid/help')");
  EXPECT_THAT(engine::Handheld::OpenedURLs(), testing::ElementsAre("https://example.invalid/help"));
  engine::Keyboard::Press("right shift");
  Frame();
  // table.concat takes only strings and numbers, hence tostring around the booleans. The last
  // entry is the object's name only if both launchers are the same; otherwise it is false and the
  // concat raises an error. A relative path gets the folder in front, while "/abs" is left as it
  // is.
  EXPECT_EQ(lua.DoString(R"(
    local U = kq.ulib.UtilEngine
    return table.concat({U.ValidatePath("a\\b/"), tostring(U.IsShiftDown), tostring(U.IsCtrlDown),
                         U.GetPersistentUrl("x/y"), U.GetPersistentUrl("/abs"),
                         U.GetTemporaryUrl("t"), U.GraphicsDeviceVersion,
                         kq.ulib.GID.TWEEN_KEY_FILL_AMOUNT, tostring(kq.ulib.GID.hide_from_back),
                         U.Root.Launcher == U.Launcher and U.Root.GameObject.name}, " ")
  )"),
            base::Value("a/b true false persistent/x/y /abs temporary/t OpenGL ES 3.2 fillAmount "
                        "80001 KQLauncher"));
}

}  // namespace
