/*
 * Tests what a game learns from its device and keeps on it: preferences, permissions, platform
 * facts, the log, and the calls for pause, focus and quitting. Preferences live in a folder of the
 * test, and Restart resets the process but returns to that folder, so whatever is read afterwards
 * comes from the file. Where a test needs a process to die, a child process does so: one writer is
 * killed halfway, and one program quits by script.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/permissions.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/templates.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// All instances append to one text, so it shows the order of calls and how many behaviours heard
// them. Being static, it outlives each test and must be cleared by the fixture.
struct Listener : Behaviour {
  static inline std::string heard;
  void OnPause(bool paused) override { heard += paused ? "pause " : "resume "; }
  void OnFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
  void OnQuit() override { heard += "quit "; }
  void OnDestroy() override {
    heard += "destroy";
    // The quit test runs in a child process, whose memory the test cannot see; it matches this
    // line in the child's error output instead.
    std::fprintf(stderr, "heard: %s\n", heard.c_str());
  }
};

class DeviceTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }

  DeviceTest() {
    UseFolder();
    Listener::heard.clear();
  }

  // Settings are process-wide state, so a reset takes them back to their defaults.
  void UseFolder() { Settings<DeviceSettings>().persistentDataPath = Path("data"); }
  void Restart() {
    ResetProcess();
    UseFolder();
  }

  script::State lua;
};

TEST_F(DeviceTest, PreferencesKeepKindsAndEmptinessAcrossARestart) {
  Preferences::SetString("empty", "");
  Preferences::SetString("text", "a\"b");
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetFloat("whole", 2);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetString("empty"), "");
  // A missing key gives nullopt, which keeps it apart from a text stored as empty.
  EXPECT_EQ(Preferences::GetString("missing"), std::nullopt);
  EXPECT_EQ(Preferences::GetString("text"), "a\"b");
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
  // The kind is stored along with the value: 2 saved as a float does not come back as an int, even
  // after a restart.
  EXPECT_EQ(Preferences::GetInt("whole"), std::nullopt);  // another kind
  EXPECT_EQ(Preferences::GetString("int"), std::nullopt);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_TRUE(Preferences::HasKey("empty"));
  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("text"));
}

TEST_F(DeviceTest, ChangesMadeTogetherReachTheFileInOneWrite) {
  Preferences::SetString("sign", "old");
  // The file now holds "old", so the checks inside the batch can tell whether the new value has
  // been written. Batches nest, and only the end of the outermost one writes.
  Preferences::Together([] {
    Preferences::SetString("sign", "new");
    Preferences::Together([] { Preferences::SetInt("flag", 1); });
    // Neither has reached the file yet, not even after the inner batch.
    EXPECT_THAT(files::Read(Preferences::Path()), testing::Not(testing::HasSubstr("new")));
    EXPECT_THAT(files::Read(Preferences::Path()), testing::Not(testing::HasSubstr("flag")));
  });
  EXPECT_THAT(files::Read(Preferences::Path()),
              testing::AllOf(testing::HasSubstr("new"), testing::HasSubstr("flag")));
  // An exception ends the batch but does not undo it: what was set before the throw is written,
  // and the error still reaches the caller.
  EXPECT_ERROR(Preferences::Together([] {
                 Preferences::SetInt("late", 2);
                 throw base::Error("stopped half way");
               }),
               "stopped half way");
  EXPECT_THAT(files::Read(Preferences::Path()), testing::HasSubstr("late"));
}

TEST_F(DeviceTest, DamagedPreferencesStartEmptyAndAreWrittenWholeAgain) {
  WriteFile("data/preferences.json", "{\"text\": {\"a\": ");  // damaged from outside
  // The cut-off JSON counts as no preferences at all and leaves a single line in the log. The next
  // change then replaces the file with a complete one.
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("preferences.json: ")));
  Preferences::SetInt("a", 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(DeviceTest, AKilledWriterLeavesWholePreferences) {
  // A value of 256 KB makes each write take longer, so the kill is more likely to land in the
  // middle of one.
  const std::string big(size_t{256} * 1024, 'x');
  const pid_t child = fork();
  if (child == 0) {
    // The child never leaves this loop; if it did, it would go on running the tests as a second
    // copy of the program.
    for (int round = 0;; ++round) Preferences::SetString("value", std::to_string(round) + big);
  }
  // Each read sees one whole version, since versions replace one another by renaming.
  auto round = [] {
    if (!files::IsFile(Preferences::Path())) return -1;
    const Value stored = ParseJson(files::Read(Preferences::Path()));
    // Texts lie under "text" in the file. The stored value is the round followed by many x, and
    // stoi stops at the first x.
    return std::stoi(stored.AsMap().Find("text")->AsMap().Find("value")->AsString());
  };
  RunUntil([&] { return round() >= 3; });  // it is now replacing the file over and over
  // SIGKILL cannot be caught, so the child gets no chance to finish its write. Waiting for it
  // makes sure that it is gone before the preferences are read here.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const auto value = Preferences::GetString("value");
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->ends_with(big));
  EXPECT_GE(std::stoi(*value), 3);
  EXPECT_EQ(LogLines(), std::vector<std::string>());  // no damage was found
}

TEST_F(DeviceTest, ScriptsReadFactsAndPreferences) {
  ApplySettings(ParseJson(R"({"device": {"platform": "IOS", "safeArea": [0, 10, 1080, 1800],
                                         "reachability": "CarrierData",
                                         "grantedPermissions": ["android.permission.CAMERA"]}})"));
  // Requesting a permission only records the request; the settings decide what is granted, here
  // the camera alone. The version, screen height and API level are not set above, so they show the
  // defaults.
  lua.DoString(R"(
    local A, P = Engine.Application, Engine.Preferences
    Engine.Permissions.Request("android.permission.RECORD_AUDIO")
    assert(Engine.Permissions.IsGranted("android.permission.CAMERA"))
    assert(not Engine.Permissions.IsGranted("android.permission.RECORD_AUDIO"))
    assert(A.platform == Engine.Platform.IOS and not A.isEditor and A.version == "1.0.0")
    assert(A.internetReachability == Engine.Reachability.CarrierData)
    assert(Engine.Screen.safeArea.y == 10 and Engine.Screen.height == 1920)
    assert(Engine.Device.apiLevel == 33)
    assert(P.GetString("k") == nil and P.GetString("k", "fallback") == "fallback")
    P.SetString("k", "")
    P.SetInt("n", 3)
    assert(P.GetString("k") == "" and P.GetInt("n") == 3 and P.GetFloat("n") == nil)
    P.Save())");
  EXPECT_THAT(Permissions::Requested(), testing::ElementsAre("android.permission.RECORD_AUDIO"));
  Restart();
  EXPECT_EQ(Preferences::GetString("k"), "");
  // The restart also takes back the settings applied above, so the platform is the default again,
  // while the preference survives in its file.
  EXPECT_EQ(Application::Facts().platform, Platform::Android);
  EXPECT_ERROR(ApplySettings(ParseJson(R"({"device": {"platform": "Palm"}})")), "device.platform");
}

TEST_F(DeviceTest, ScriptsHearTheLogOfTheMainThreadOnly) {
  lua.DoString(R"(
    heard = {}
    Engine.Log.onMessage:AddListener(function(entry)
      heard[#heard + 1] = entry.text .. "/" .. entry.level .. "/" .. tostring(entry.context)
    end))");
  Log::Write({LogLevel::Warning, "main", "", *SceneObject::Create("door")});
  // This message is logged on a pool thread and awaited, yet the script must not hear it. What
  // print writes does arrive, at level 0 and without a context.
  Await(RunOnPool([] { Log::Info("pool"); }));
  lua.DoString("print('printed')");
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')"), Value("main/1/door printed/0/nil"));
}

TEST_F(DeviceTest, LifecycleReachesActiveBehavioursOnce) {
  SceneObject::Create("on")->AddComponent<Listener>();
  const auto off = SceneObject::Create("off");
  off->AddComponent<Listener>();
  off->SetActive(false);
  Application::SetPaused(true);
  Application::SetPaused(true);
  Application::SetFocused(false);
  Application::SetPaused(false);
  // The second SetPaused(true) changes nothing and is not passed on, and the inactive object hears
  // nothing, so each word appears once.
  EXPECT_EQ(Listener::heard, "pause blur resume ");
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Application::IsFocused());
}

TEST_F(DeviceTest, HooksRunOnceBeforeTheFirstScene) {
  std::string order;
  // The hook looks for the scene's Door to find out whether it ran in time: "late" would mean that
  // the scene already stood.
  Application::BeforeFirstScene([&] { order += SceneObject::Find("Door") ? "late " : "first "; });
  Application::BeforeFirstScene([&] { order += "second "; });
  const auto scene =
      ReadTemplate(ParseJson(R"({"name": "S", "children": [{"name": "Door"}]})"), nullptr);
  OpenScene(*scene);
  OpenScene(*scene);
  EXPECT_EQ(order, "first second ");
  // Once the first scene has opened there is nothing left to wait for, so a new hook runs
  // immediately.
  Application::BeforeFirstScene([&] { order += "at once"; });
  EXPECT_EQ(order, "first second at once");
}

TEST_F(DeviceTest, QuitEndsTheProgramWithItsCodeAfterTheSceneHeard) {
  // In this style the child starts the test program afresh and runs this test from its beginning,
  // instead of going on from a fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SceneObject::Create("on")->AddComponent<Listener>();
  // Quit only asks for the end, and the frame carries it out. The exit with 0 is reached only if
  // that fails, and then the code does not match.
  EXPECT_EXIT(
      {
        lua.DoString("Engine.Application.Quit(3)");
        RunFrame(0);
        std::exit(0);
      },
      testing::ExitedWithCode(3), "heard: quit destroy");
  // The host may end the program its own way.
  std::optional<int> code;
  Application::SetExit([&](int exitCode) { code = exitCode; });
  // The first request stands: the second code is ignored, and OnQuit runs once although two frames
  // follow.
  lua.DoString("Engine.Application.Quit(4) Engine.Application.Quit(5)");
  EXPECT_FALSE(Application::IsPlaying());
  RunFrame(0);
  RunFrame(0);
  EXPECT_EQ(code, 4);
  // The child's calls never reached this process. Since the host's own exit does not end the
  // program here, the scene is still standing and no "destroy" follows.
  EXPECT_EQ(Listener::heard, "quit ");
}

}  // namespace
