/*
 * Runs the crash report, customer support and store review components from Lua inside a stepped
 * main loop, and checks them by the calls that the desktop services record as text. A test fills
 * the settings first, then adds the component, and steps frames until the effect shows in the
 * recorded calls, in a Lua value or in the log. The services and settings are reached through
 * process-wide accessors, so a test that plays a second run resets the process and fills the
 * settings again.
 */
#include <filesystem>

#include "game/game_settings.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "platform/vendor/desktop_crash_reports.h"
#include "platform/vendor/desktop_customer_support.h"
#include "platform/vendor/desktop_store_review.h"
#include "services/aihelp_component.h"
#include "services/bugly_component.h"
#include "services/crash_report_settings.h"
#include "tests/services/service_fixture.h"

namespace {

using vendor::DesktopCrashReports, vendor::DesktopCustomerSupport, vendor::DesktopStoreReview;

// Fills the device and crash report settings before a test adds a component. A test that needs
// other values has to change them before StartCrashReports, because the recorded start call
// already carries them.
class SupportTest : public ServiceTest {
 protected:
  SupportTest() {
    // The base classes are built by now, so Path can already point into this test's scratch
    // folder.
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("data");
    device.version = "3.1.0";
    auto& ids = base::Settings<Game::CrashReportSettings>();
    // The two ids differ so that the recorded start call shows which one was picked.
    ids.androidAppId = "0a1b2c3d4e";
    ids.amazonAppId = "a1a1a1a1a1";
    ids.androidUploadHost = "crash.example.invalid";
  }
  // A boot: the component wakes and, a frame later, starts.
  void StartCrashReports() {
    manager->AddComponent<Game::BuglyComponent>();
    Step();
  }
};

// Covers two runs that share one data folder: the first has no stored user and reports under the
// device identifier, the second finds what the first one stored.
TEST_F(SupportTest, CrashReportsStartUnderTheStoredUserOrTheDevice) {
  StartCrashReports();
  // The identifier is not known beforehand, so it is read back from the preferences after the
  // start and built into the expected line.
  const std::string device = engine::Preferences::GetString("DeviceUniqueIdentifierKey").value();
  EXPECT_THAT(DesktopCrashReports::Instance().Calls(),
              testing::ElementsAre("SetDebugMode(True)",
                                   "Start(0a1b2c3d4e|English|3.1.0|" + device +
                                       "|0|6|https://crash.example.invalid/rqd/pb/async)"));
  // The empty id has to leave no trace: two calls from the start plus SetUserId(42) make the three
  // counted below.
  Run("Game.BuglyComponent.Instance:SetUserID('') Game.BuglyComponent.Instance:SetUserID('42')");
  EXPECT_EQ(DesktopCrashReports::Instance().Calls().back(), "SetUserId(42)");
  EXPECT_EQ(DesktopCrashReports::Instance().Calls().size(), 3u);
  // The player chooses German on an English device; reports follow the choice from the next run.
  Game::GameSettings::SetCurrentLanguage("German");

  // The next run, on the Amazon channel.
  base::ResetProcess();
  // The reset dropped the settings, so the second run sets its own. Pointing at the same folder is
  // what lets it find user 42 and the German choice.
  base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
  base::Settings<engine::DeviceSettings>().identifier = "com.example.dice.amazon";
  base::Settings<Game::CrashReportSettings>().amazonAppId = "a1a1a1a1a1";
  // This local hides the fixture's boot object, which belongs to the run before the reset.
  auto boot = engine::SceneObject::Create("boot2");
  boot->AddComponent<Framework::Manager>()->AddComponent<Game::BuglyComponent>();
  Step();
  // The user is now 42 instead of the device identifier. The version reads 1.0.0 and the upload
  // address is empty, as this run sets neither a version nor a host.
  EXPECT_THAT(DesktopCrashReports::Instance().Calls(),
              testing::ElementsAre("SetDebugMode(True)", "Start(a1a1a1a1a1|German|1.0.0|42|0|6|)"));
}

TEST_F(SupportTest, WithoutAnApplicationIdCrashReportsStayInert) {
  // The platform has to change before the component is added. The ids from the fixture stay set,
  // so it is the platform that leaves this run without one.
  base::Settings<engine::DeviceSettings>().platform = engine::Platform::Linux;
  StartCrashReports();
  Run("Game.BuglyComponent.Instance:SetUserID('42')");
  EXPECT_TRUE(DesktopCrashReports::Instance().Calls().empty());
  // The user id is not stored either, so nothing is left for a later run to pick up.
  EXPECT_FALSE(engine::Preferences::HasKey("Bugly.UserID"));
}

TEST_F(SupportTest, SupportEventsFromItsThreadReachTheScriptsInOrder) {
  manager->AddComponent<Game::AIHelpComponent>();
  // The callbacks are set before Initialize, and two profiles are given while the service is still
  // down, so the later one, user 7, has to replace the first.
  Run(R"(
    help = Game.AIHelpComponent.Instance
    events = {}
    help:SetOnMessageCountArriveCallback(function(n) table.insert(events, n) end)
    help:SetOnAIHelpSessionOpenCallback(function() table.insert(events, 'open') end)
    help:SetOnAIHelpSessionCloseCallback(function() table.insert(events, 'close') end)
    help:UpdateUserInfo('1', 'first', 's1', '', '', false)
    help:UpdateUserInfo('7', 'Ann', 's2', 'vip', '{}', true)
    help:Initialize('secret-app-key-9', 'help.example.invalid', 'game_app')
  )");
  // Initialization ends some frames after the call, so frames run until the script sees the flag.
  RunUntilLua("help.isInitialized");
  auto& support = DesktopCustomerSupport::Instance();
  // Only the second profile reaches the service, once it is up.
  EXPECT_THAT(support.Calls(), testing::ElementsAre("Initialize(help.example.invalid|game_app)",
                                                    "UpdateUserInfo(7|Ann|s2|vip|{}|True)",
                                                    "StartUnreadMessageCountPolling()"));
  // Raises 20 counts and a close away from the main thread. The callbacks touch Lua state, so the
  // events have to wait for the main thread's frames and keep their order on the way.
  std::thread raiser([&] {
    for (int count = 1; count <= 20; ++count) support.RaiseUnreadCount(count);
    support.RaiseSessionClose();
  });
  // Joining first fixes the order: the 21 raised events are all in before ShowRobot causes the
  // open event, which makes 22.
  raiser.join();
  Run("help:ShowRobot('Hi', true, 'node-1')");
  RunUntilLua("#events == 22");
  EXPECT_EQ(Run("return table.concat(events, ',')"),
            base::Value("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,close,open"));
  // With the service up, a profile goes through at once: no frame runs between this call and the
  // check.
  Run("help:UpdateUserInfo('8', 'Bo', 's3', '', '', false) help:ShowHumanSupport('Hello', 'n2')");
  EXPECT_THAT(support.Calls(), testing::IsSupersetOf({"ShowConversation(robot|Hi|True|node-1)",
                                                      "UpdateUserInfo(8|Bo|s3|||False)",
                                                      "ShowConversation(human|Hello|False|n2)"}));
  EXPECT_THAT(LogLines(), testing::IsSupersetOf(
                              {testing::HasSubstr("[AIHelpComponent] AIHelp initialized. ver : "
                                                  "desktop-1.0"),
                               testing::HasSubstr("Message count arrive. msgCount:20"),
                               testing::HasSubstr("AIHelp Session Close"),
                               testing::HasSubstr("[AIHelpComponent] Show robot.")}));
  // The key was passed to Initialize, so a log line that printed its arguments would show it here.
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret-app-key-9")));
  }
  // Nothing of the key reaches the disk either.
  base::files::CreateFolders(Path("data"));
  // Walks the whole scratch folder, which includes the persistent data path set in the
  // constructor.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(""))) {
    if (entry.is_regular_file()) {
      EXPECT_THAT(base::files::Read(entry.path().string()),
                  testing::Not(testing::HasSubstr("secret-app-key-9")));
    }
  }
}

TEST_F(SupportTest, AReviewRequestThatFailsNeverLaunchesTheFlow) {
  // The error counts for one request: the second ShowReview below gets through although the test
  // does not set this back.
  DesktopStoreReview::Record().requestError = 3;
  Run("Game.ReviewUtility.ShowReview()");
  RunUntil([&] {
    // LogLines returns a copy, so both iterators have to come from this one local.
    const auto lines = LogLines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("requestFlowOperation:3") != line.npos;
    });
  });
  // Asked again once the failure is logged, so the two attempts do not overlap.
  Run("Game.ReviewUtility.ShowReview()");
  RunUntil([&] {
    const auto lines = LogLines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("review end") != line.npos;
    });
  });
  // The failed attempt gives the first two calls and stops there; the second gives the last three,
  // with the launch at the end.
  EXPECT_THAT(DesktopStoreReview::Record().Calls(),
              testing::ElementsAre("Create()", "RequestReviewFlow()", "Create()",
                                   "RequestReviewFlow()", "LaunchReviewFlow(info)"));
}

}  // namespace
