/*
 * Boots the whole application in a temporary environment and checks what the start, a frame, a
 * restart and a quit do. The fixture points the device folders at test paths, packs a small Lua
 * entry with the real packing program and adds the GameManager to a new object, which begins the
 * boot. Tests then run frames until the boot is running or has failed, and look at the scene, the
 * log and the Lua state. What a test changes in files, settings or servers has to be in place
 * before the boot that reads it.
 */
#include <thread>

#include "app/app.h"
#include "app/boot_settings.h"
#include "app/game_manager.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "game/config/config_file_loader.h"
#include "game/fps_displayer.h"
#include "game/game_settings.h"
#include "game/launcher.h"
#include "game/log_viewer.h"
#include "game/native_receiver.h"
#include "game/performance_tester.h"
#include "kq/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/permissions.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/dev_server.h"

using namespace Game;
using engine::SceneObject;

namespace {

class BootTest : public ProcessTest {
 protected:
  // Runs once per suite, so once for BootTest and again for the parameterised suite derived from
  // it.
  static void SetUpTestSuite() { base::Types().Include(app::DescribeApp); }
  BootTest() {
    // The folders must be set before a GameManager exists, since the boot reads its package from
    // the streaming path.
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("data");
    device.streamingDataPath = Path("package");
    engine::Resources::AddEmbedded(app::BuiltinResources());
  }
  // One frame of a sixtieth of a second, so time in these tests follows the number of steps.
  void Step() override { engine::RunFrame(1.0 / 60); }

  // Packs a package whose scripts' entry is `main`, and boots on it.
  base::Ref<GameManager> Boot(std::string_view main = "function Main() end") {
    Pack(main);
    return BootOnPackage();
  }
  // Files written under "game" before this call go into the package, which is how tests add
  // scripts or configuration. A failing packer is reported with its error output, but the test
  // goes on.
  void Pack(std::string_view main) {
    WriteFile("game/Lua/Common/Main.lua", main);
    const ProgramRun packed = RunProgram({PACK_PROGRAM, Path("game"), Path("package")}, Path(""));
    EXPECT_EQ(packed.status, 0) << packed.err;
  }
  // Separate from Pack, so that a test can spoil the finished package before booting on it.
  base::Ref<GameManager> BootOnPackage() {
    return SceneObject::Create("GameManager")->AddComponent<GameManager>();
  }
  // The result is read as a string, so snippets run only for their effect end with return '' and
  // other values go through tostring.
  std::string Lua(const std::string& code) {
    return Framework::LuaManager::Instance->State()->DoString(code).As<std::string>();
  }
};

TEST_F(BootTest, TheStartAddsTheServicesInOrderAndEndsRunning) {
  const auto boot = Boot();
  EXPECT_EQ(GameManager::Instance.Get(), boot.Get());
  // Checked before any frame has run, so the permission must be requested while the component is
  // being added.
  EXPECT_THAT(engine::Permissions::Requested(),
              testing::ElementsAre("android.permission.GLOBAL_SEARCH"));
  RunUntil([&] { return boot->IsRunning(); });
  std::vector<std::string> services;
  for (const auto& service : boot->Components()) {
    services.push_back(base::Types().ClassOfInstance(*service).name);
  }
  // ElementsAre fixes both the order and the number of components: a service added to the boot,
  // removed or moved fails here until the list follows.
  EXPECT_THAT(services,
              testing::ElementsAre(
                  "Framework.ThreadLoom", "Framework.PatchManager", "Framework.LuaManager",
                  "Framework.AssetManager", "Framework.AndroidBackDispatcher",
                  "Framework.EventTriggerManager", "Framework.FontManager", "Framework.AudioPlayer",
                  "Framework.TouchBridge", "Framework.DownloaderManager", "Game.ConfigFileLoader",
                  "Game.FirebaseComponent", "Game.FacebookComponent", "Game.DAZAComponent",
                  "Game.MAXComponent", "Game.BuglyComponent", "Game.AdjustComponent",
                  "Game.MistPlayComponent", "Framework.HTTPRequestSender",
                  "Framework.LocalNotificationComponent", "Game.AIHelpComponent",
                  "Framework.NetStreamClient"));
  EXPECT_TRUE(NativeReceiver::Instance);
  // The sound player carries its sources on a child of the boot object.
  EXPECT_TRUE(SceneObject::Find(boot->Owner().Name() + "/AudioPlayer"));
  // The safe area was worked out before the scripts ran: the whole screen of a 16:9 phone.
  EXPECT_EQ(Framework::SafeAreaAdaptiver::SafeArea().height,
            float(engine::Application::Facts().screenHeight));
  // A test build: the debug switch is on, so both debug objects show.
  EXPECT_TRUE(SceneObject::Find("Reporter(Clone)")->IsActive());
  EXPECT_TRUE(SceneObject::Find("FPSDisplay(Clone)")->IsActive());
  // The game's launcher started kq and the display library, with the game's own classes.
  const auto launcher = SceneObject::Find("KQLauncher(Clone)");
  // Asserted and not only expected, because the next lines dereference the launcher.
  ASSERT_TRUE(launcher);
  EXPECT_TRUE(launcher->GetComponent<Game::Launcher>());
  EXPECT_EQ(kq::ulib::UtilEngine::Launcher().Get(), launcher->GetComponent<Game::Launcher>().Get());
  EXPECT_FALSE(kq::Util::Handlers(kq::GID::nb_timer).empty());
  EXPECT_FALSE(boot->BootFailure());
}

TEST_F(BootTest, TheDebugObjectsFollowTheSwitchAndTheLauncherIsMadeOnce) {
  const auto boot = Boot();
  RunUntil([&] { return boot->IsRunning(); });
  const auto launcher = SceneObject::Find("KQLauncher(Clone)");
  const auto logViewer = SceneObject::Find("Reporter(Clone)"),
             fps = SceneObject::Find("FPSDisplay(Clone)");
  // Leaves the test environment after the boot, so the same three handlers now have to hide the
  // debug objects and must not make a second launcher.
  GameSettings::SetEnviromentName("Release");
  boot->HandleLogger();
  boot->HandleFPS();
  boot->HandleKQ();
  EXPECT_FALSE(logViewer->IsActive());
  EXPECT_FALSE(fps->IsActive());
  EXPECT_EQ(SceneObject::Find("KQLauncher(Clone)").Get(), launcher.Get());

  // The preference brings the log viewer back although the environment is still "Release". The
  // comparison below proves that it is the same object shown again, not a new one.
  engine::Preferences::SetInt("CheatingData.IsCheatingUser", 1);
  boot->HandleLogger();
  EXPECT_TRUE(logViewer->IsActive());
  EXPECT_EQ(SceneObject::Find("Reporter(Clone)").Get(), logViewer.Get());
}

TEST_F(BootTest, TheFrameRateDisplayWritesItsSmoothedFiguresAndOneReplacesAnother) {
  // A duration of 0 gives 0 fps without a division. 0.0625 s is 62.5 ms and shows as 62, so
  // milliseconds are truncated. 1e-12 s would be 1e12 fps, which is held at the largest 32-bit
  // integer.
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{0, "0 fps (0 ms)"},
               {0.5f, "2 fps (500 ms)"},
               {0.0625f, "16 fps (62 ms)"},
               {1e-12f, "2147483647 fps (0 ms)"}};
  for (const Case& c : cases) EXPECT_EQ(FPSDisplayer::TextFor(c.seconds), c.shown);

  const auto boot = Boot();
  RunUntil([&] { return boot->IsRunning(); });
  const auto first = FPSDisplayer::Instance;
  ASSERT_TRUE(first && first->text);
  for (int i = 0; i < 100; ++i) Step();  // frames of 1/60 s: the figure has settled
  // 1/60 s is 16.67 ms, truncated to 16.
  EXPECT_EQ(first->text->GetText(), "60 fps (16 ms)");
  EXPECT_NEAR(first->deltaTime, 1 / 60.f, 1e-4);

  const auto original = engine::Resources::Load("FPSDisplay", base::ClassOf<SceneObject>())
                            .As<base::Ref<SceneObject>>();
  // A second display takes over from the first, whose reference turns false after the next step.
  const auto second = engine::Instantiate(*original);
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(FPSDisplayer::Instance->Owner().Name(), second->Name());
  // The boot makes a display again when the scripts ask and its own has gone.
  Lua("Game.GameManager.Instance:HandleFPS() return ''");
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(FPSDisplayer::Instance);
}

TEST_F(BootTest, TheLogViewerShowsTheLastLinesOfTheLogAndScriptsReachIt) {
  const auto boot = Boot(R"lua(
    function Viewer()
      return Engine.SceneObject.Find("Reporter(Clone)"):GetComponent(Game.LogViewer)
    end)lua");
  RunUntil([&] { return boot->IsRunning(); });
  const auto viewer = SceneObject::Find("Reporter(Clone)")->GetComponent<LogViewer>();
  ASSERT_TRUE(viewer);
  // It hears each line as it is written; the SDK may add its own during the frames.
  const auto newest = [&] { return viewer->LineAt(viewer->LineCount() - 1); };
  Lua("print('hello from the scripts') return ''");
  EXPECT_EQ(newest(), "hello from the scripts");
  // The row keeps the text up to the first line break.
  base::Log::Warning("the disk is getting full\nand this second line stays out");
  EXPECT_EQ(newest(), "the disk is getting full");
  base::Log::Error("a request failed");
  EXPECT_EQ(newest(), "a request failed");
  // Takes out the error this test logged itself, and shows that it was the only one so far.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("a request failed"));
  Step();
  // At least one and not exactly one, since the SDK may log lines of its own during the step.
  EXPECT_GE(viewer->ErrorCount(), 1);
  EXPECT_GE(viewer->WarningCount(), 1);
  EXPECT_EQ(viewer->summary->GetText(), base::Format("Log: {0} errors, {1} warnings",
                                                     viewer->ErrorCount(), viewer->WarningCount()));
  // Its rows: texts below the panel in the order of the lines, in the colour of their level.
  const auto rows = viewer->content->Owner().GetComponents(base::ClassOf<engine::Text>(),
                                                           SceneObject::Search::Children);
  std::vector<std::string> shown;
  for (const auto& row : rows) shown.push_back(row.As<engine::Text>()->GetText());
  const auto warning = std::ranges::find(shown, "the disk is getting full");
  const auto error = std::ranges::find(shown, "a request failed");
  // Guards the indexing below. A missing warning would be end(), which is not less than a found
  // error, so the order check reports that case too.
  ASSERT_NE(error, shown.end());
  EXPECT_LT(warning, error);
  EXPECT_NE(rows[size_t(error - shown.begin())].As<engine::Text>()->GetColor(),
            rows[size_t(warning - shown.begin())].As<engine::Text>()->GetColor());

  for (int i = 0; i < 30; ++i) base::Log::Info(base::Format("line {0}", i));
  EXPECT_EQ(viewer->LineCount(), viewer->maxLines);
  EXPECT_EQ(newest(), "line 29");
  EXPECT_EQ(viewer->LineAt(0), base::Format("line {0}", 30 - viewer->maxLines));
  EXPECT_EQ(Lua("local v = Viewer(); return v:LineAt(v.lineCount - 1)"), "line 29");
  Lua("Viewer():Clear() return ''");
  EXPECT_EQ(viewer->LineCount(), 0);
  EXPECT_EQ(viewer->ErrorCount(), 0);

  // One log on the screen: a newer viewer replaces it.
  EXPECT_EQ(LogViewer::Instance.Get(), viewer.Get());
  // Loading and instantiating the same resource by hand gives the second viewer; after one step
  // the first is gone and the instance belongs to the new object.
  const auto second =
      engine::Instantiate(*engine::Resources::Load("Reporter", base::ClassOf<SceneObject>())
                               .As<base::Ref<SceneObject>>());
  Step();
  EXPECT_FALSE(viewer);
  EXPECT_EQ(&LogViewer::Instance->Owner(), second.Get());
}

// The scripts' bundles are let go before "DestroyGame" and read again before the next Main, on
// the same Lua state.
TEST_F(BootTest, MainRunsOnTheContentAndARestartRunsItAgainAfterDestroyGame) {
  // Counts its own runs in a global, so the test can tell how often the file was really read from
  // the content.
  WriteFile("game/Lua/Common/Extra.lua", "extraRuns = (extraRuns or 0) + 1");
  const auto boot = Boot(R"(
    starts = (starts or 0) + 1
    heard = heard or {}
    local function Readable()
      local lua = Framework.LuaManager.Instance
      return tostring(pcall(lua.DoFile, lua, "Common/Extra"))
    end
    function Main() heard[#heard + 1] = "main" .. starts .. ":" .. Readable() end
    function DestroyGame() heard[#heard + 1] = "destroy:" .. Readable() end)");
  RunUntil([&] { return boot->IsRunning(); });
  EXPECT_EQ(Lua("return table.concat(heard, ' ')"), "main1:true");
  boot->RestartGame();
  // "destroy:false" means that DoFile failed inside DestroyGame. `heard` and `starts` keep their
  // values through `or`, so "main2" shows both that the entry file ran again and that the Lua
  // state is the same one.
  RunUntil([&] {
    return Lua("return table.concat(heard, ' ')") == "main1:true destroy:false main2:true";
  });
  // Two successful reads, one from each Main; the attempt in DestroyGame adds nothing.
  EXPECT_EQ(Lua("return tostring(extraRuns)"), "2");
}

// Main finds the content and the packaged configuration manifest read.
TEST_F(BootTest, TheContentAndThenTheConfigurationManifestAreReadBeforeMain) {
  WriteFile("game/Config/Prizes.json", "[]");
  const auto boot = Boot(R"(
    function Main()
      seen = Game.ConfigFileLoader.Instance.OriginConfigDict.config_md5 ~= nil
    end)");
  // Main stores what it saw in a global, so the answer dates from the moment it ran and not from
  // this later query.
  RunUntil([&] { return boot->IsRunning(); });
  EXPECT_EQ(Lua("return tostring(seen)"), "true");
}

// With both spoiled, the content's error comes first.
TEST_F(BootTest, TheContentIsReadBeforeTheConfigurationManifest) {
  WriteFile("game/Config/Prizes.json", "[]");
  // Packs without booting, so that the bundle list and the configuration manifest can both be
  // overwritten first.
  Pack("function Main() end");
  for (const std::string& file : base::files::List(Path("package/AssetBundles"))) {
    if (base::paths::FileName(file).starts_with("assetbundles-")) base::files::Write(file, "junk");
  }
  WriteFile("package/Config/ConfigManifest.txt", "junk");
  BootOnPackage();
  std::vector<std::string> errors;
  // TakeErrors hands over what has gathered since the last call, so the errors are collected
  // across frames until three are there. Their order is what the test is about.
  RunUntil([&] {
    for (std::string& error : TakeErrors()) errors.push_back(std::move(error));
    return errors.size() >= 3;
  });
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Load AssetBundle failed"),
                                           testing::HasSubstr("Manifest is not loaded"),
                                           testing::HasSubstr("config manifest is unreadable")));
}

// One frame's work: what other threads queued for the main thread, the scripts' update hooks,
// kq's tick (which the scripts hear through kq.notify), then the SDK's queues.
TEST_F(BootTest, AFrameRunsTheQueueThenTheScriptsThenKqThenTheSdk) {
  const auto boot = Boot(R"(
    trail = {}
    function Main()
      Engine.Looper.onUpdate:AddListener(function() trail[#trail + 1] = "looper" end)
      function kq.notify(name)
        if name == "nb_timer" then trail[#trail + 1] = "timer" end
      end
    end)");
  RunUntil([&] { return boot->IsRunning(); });
  // Lets one frame pass before the trail is emptied, so that what the boot itself left behind is
  // not counted.
  Step();
  const auto add = [this](const char* step) {
    return [this, step] { Lua(std::string("trail[#trail + 1] = '") + step + "' return ''"); };
  };
  Lua("trail = {} return ''");
  // The SDK's entry is queued before the loom's but must run after it, which shows that the frame
  // decides the order and not the time of queueing. The join makes sure both are waiting before
  // the step.
  std::thread([&] {
    QuenMoor::CorVane::Core::CorVaneContext::RunOnMainThreadLimited(add("sdk"));
    Framework::ThreadLoom::QueueOnMainThread(add("loom"));
  }).join();
  Step();
  EXPECT_EQ(Lua("return table.concat(trail, ' ')"), "loom looper timer sdk");
}

// Focus reaches the scripts as kq's "nb_pause" and "nb_resume".
TEST_F(BootTest, PauseFocusAndQuitReachTheScriptsWhenTheyListen) {
  const auto boot = Boot(R"(
    heard = {}
    function Main()
      function kq.notify(name)
        if name == "nb_pause" or name == "nb_resume" then heard[#heard + 1] = name end
      end
    end
    function OnApplicationPause(paused) heard[#heard + 1] = tostring(paused) end
    function OnApplicationQuit() heard[#heard + 1] = "quit" end)");
  RunUntil([&] { return boot->IsRunning(); });
  // The calls are nested: pause, focus lost, focus back, resume. They give "true nb_pause
  // nb_resume false" in the trail, so pause and focus are heard through separate ways.
  engine::Application::SetPaused(true);
  engine::Application::SetFocused(false);
  engine::Application::SetFocused(true);
  engine::Application::SetPaused(false);
  int code = -1;
  // Takes the place of the real exit, so the test process goes on; -1 shows that the code was
  // really delivered.
  engine::Application::SetExit([&](int exit) { code = exit; });
  engine::Application::Quit(3);
  Step();
  EXPECT_EQ(code, 3);
  EXPECT_EQ(Lua("return table.concat(heard, ' ')"), "true nb_pause nb_resume false quit");
}

TEST_F(BootTest, AFailingMainStopsTheBootWithItsError) {
  const auto boot = Boot("function Main() error('no table today') end");
  // Waits for the failure, since a boot that fails in Main never reaches the running state.
  RunUntil([&] { return boot->BootFailure().has_value(); });
  EXPECT_THAT(*boot->BootFailure(), testing::HasSubstr("no table today"));
  EXPECT_FALSE(boot->IsRunning());
  // Takes the logged error out of the log, as it was expected.
  TakeErrors();
}

TEST_F(BootTest, TheCpuTestLogsItsTimeAndResult) {
  Game::PerformanceTester::Test1();
  const auto lines = LogLines();
  // Needed before the last two lines are indexed.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_THAT(lines[lines.size() - 2], testing::MatchesRegex(".*:Time:[0-9.]+"));
  // Rounds of residue 1 add 10, of 2 nothing, of 0 three: 3333333 * 10 + 3333334 * 3.
  EXPECT_THAT(lines.back(), testing::EndsWith(":43333332"));
}

TEST_F(BootTest, AFailingStepStopsTheBootAndIsKept) {
  // A package whose build settings are broken.
  WriteFile("resources/GameSettings.json", R"({"environment": 5})");
  // The folder has to be added before the boot, which then finds a number where the environment's
  // name belongs.
  engine::Resources::AddFolder(Path("resources"));
  const auto boot = Boot();
  RunUntil([&] { return boot->BootFailure().has_value(); });
  EXPECT_THAT(*boot->BootFailure(), testing::HasSubstr("environment"));
  EXPECT_TRUE(boot->Components().empty());  // the services were never added
  EXPECT_FALSE(boot->IsRunning());
  // The failure is logged exactly once, besides being kept in BootFailure.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// Boots against a web server whose page is spoiled as `fault` says, and gives the line logged.
class PreRequestTest : public BootTest, public testing::WithParamInterface<const char*> {};

TEST_P(PreRequestTest, ItsOutcomeIsOnlyLogged) {
  WriteFile("cdn/hello.txt", "hello");
  devserver::DevServer server(Path("cdn"));
  const std::string root = server.Start();
  // A parameter that holds text is parsed as a fault and set for the one page, before the address
  // is given to the boot.
  if (*GetParam()) server.SetFault("/hello.txt", devserver::ParseFault(GetParam()));
  base::Settings<BootSettings>().preRequestAddress = root + "/hello.txt";
  const auto boot = Boot();
  std::string logged;
  // Waits for the log line and for the running state, in whichever order they come: a failed
  // request must not keep the boot from finishing.
  RunUntil([&] {
    for (const std::string& line : LogLines()) {
      if (line.find("PreRequest") != std::string::npos) logged = line;
    }
    return !logged.empty() && boot->IsRunning();
  });
  EXPECT_THAT(logged, testing::HasSubstr(*GetParam() ? ":PreRequest web server failed:HTTP/1.1 503"
                                                     : ":PreRequest web server success:hello"));
  // Exactly one request in both cases, so a 503 answer is not tried again.
  EXPECT_EQ(server.Requests("/hello.txt"), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, PreRequestTest, testing::Values("", "status=503"));

TEST_F(BootTest, AnEmptyAddressSkipsThePreRequest) {
  const auto boot = Boot();
  RunUntil([&] { return boot->IsRunning(); });
  // Five more frames after the boot is running, so that a late line would still be caught.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("PreRequest"))));
}

// The boot makes the SDK's context when it wakes and starts it after the scripts, so the session
// logs in to the log server on its own.
TEST_F(BootTest, TheSdkStartsAfterTheScriptsAndLogsIn) {
  devserver::DevServer server("");
  const std::string root = server.Start();
  // The server must know the application before the SDK logs in with the same id and secret, set
  // below ahead of the boot.
  server.LogSrv().SetApplication("dice", "boot-secret");
  auto& sdk = base::Settings<QuenMoor::CorVane::Core::CorVaneSettings>();
  sdk.logServer = root;
  sdk.appId = "dice";
  sdk.appSecret = "boot-secret";
  const auto boot = Boot();
  // Looked up before the first frame: the context already exists while the scripts have not
  // started.
  const auto context = QuenMoor::CorVane::Core::CorVaneContext::Existing();
  ASSERT_NE(context, nullptr);
  RunUntil([&] { return boot->IsRunning(); });
  // A second wait, because the login goes through the server and may end some frames after the
  // boot is running.
  RunUntil([&] { return context->sessionMgr()->isLoggedIn(); });
  ASSERT_EQ(server.LogSrv().Logins().size(), 1u);
  // The login carries the device id that the server listed, which ties both requests to one
  // device.
  EXPECT_EQ(server.LogSrv().Logins()[0].deviceid(), server.LogSrv().Devices()[0]);
  // An empty exit handler keeps the process alive through Quit, so the test can see that the
  // context is gone afterwards.
  engine::Application::SetExit([](int) {});
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(QuenMoor::CorVane::Core::CorVaneContext::Existing(), nullptr);
  base::ResetProcess();
  server.Stop();
}

}  // namespace
