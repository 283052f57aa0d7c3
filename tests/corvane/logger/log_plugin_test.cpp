/*
 * Runs the logger plugin against a local log server, directly through its hooks, and from scripts.
 * The server hands out a time window with each pull; the plugin passes it to the log manager,
 * which uploads the files that fall into it. Logins set the uid, platform and environment that go
 * with pulls and uploads. Signals wake the manager's loops, so the hook test puts in fresh ones to
 * see which calls raise them. After every test the log is searched for the secret and the token.
 */
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/logger/qm_logger_plugin.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/data/json.h"
#include "platform/engine/device/preferences.h"
#include "platform/script/state.h"
#include "tests/corvane/logger/log_test.h"
#include "tools/dev-server/dev_server.h"

namespace QuenMoor::CorVane::Logger {
namespace {

namespace Proto = Quenmoor::Corvane::Proto;
using Core::CorVaneContext;

constexpr const char* kSecret = "s3cret-of-dice";
constexpr const char* kToken = "tok+en/7=";

// The plugin in a booted context against the development server's log server.
class LogPluginTest : public LogTest {
 protected:
  // The server has to start first, because its address goes into the settings that the plugin's
  // requests use.
  LogPluginTest() : server("") {
    const std::string address = server.Start();
    logServer.SetApplication("dice", kSecret);
    logServer.SetAccessToken(kToken);
    base::ApplySettings(base::ParseJson(R"({"corvane": {"logServer": ")" + address +
                                        R"(", "appId": "dice", "appSecret": ")" + kSecret +
                                        R"("}})"));
  }
  // The process is reset before the server stops, so that nothing is still talking to a server
  // that has gone.
  ~LogPluginTest() override {
    for (const auto& line : LogLines()) {
      EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
      EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
    base::ResetProcess();
    server.Stop();
  }
  // Keeps the inherited version from destroying the manager, which the tests here end through the
  // plugin or by quitting.
  void TearDown() override {}

  std::shared_ptr<QMLoggerPlugin> Boot() {
    const auto context = CorVaneContext::Instance();
    plugin = context->AddPlugin<QMLoggerPlugin>();
    Step();
    context->StartUp();
    return plugin;
  }
  bool Logged(std::string_view text) {
    for (const auto& line : LogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Moves the clock in one jump and then runs five frames, so ten seconds do not take 600 of them.
  void Advance(double seconds) {
    clock->Advance(seconds);
    for (int i = 0; i < 5; ++i) Step();
  }

  devserver::DevServer server;
  // Refers into server and so must be declared after it.
  devserver::LogServer& logServer = server.LogSrv();
  std::shared_ptr<QMLoggerPlugin> plugin;
};

TEST_F(LogPluginTest, ThePullsWindowUploadsWhatWasLoggedAndQuitLeavesTheLastLinesOnDisk) {
  Proto::LogSrvClientLogReportConfig window;
  // The window reaches one hour to each side of now, so the file of the current hour falls into
  // it. It is set before Boot, so that the first pull already gets it.
  window.set_enabled(true);
  window.set_logtimestart(Core::QMTimeUtils::CurrentUnixMs() - 3600000);
  window.set_logtimeend(Core::QMTimeUtils::CurrentUnixMs() + 3600000);
  logServer.SetClientLogWindow(window);
  Boot();
  // OpenFile of the base class reads this member, so it must be set before the first use.
  manager = plugin->logManager;
  const std::string first = base::paths::FileName(OpenFile());
  base::Log::Info("hello from the game");
  manager->FlushToFile();
  RunUntil([&] { return Unscrambled(Logs(first)).find("hello") != std::string::npos; });
  // The login closes the unowned file and moves it into the player's folder.
  CorVaneContext::Instance()->OnGamePlayerLogin(
      "1001", std::map<std::string, std::string>{{"Platform", "Android"}, {"Environment", "prod"}});
  RunUntil([&] { return base::files::IsFile(Logs("1001/" + first)); });
  RunUntil([&] { return Logged("logged in; first pull"); });
  // The upload is awaited after the pull has been logged and ten seconds have passed on the clock.
  Advance(10);
  RunUntil([&] { return !logServer.Uploads().empty(); });
  const auto upload = logServer.Uploads().front();
  EXPECT_EQ(upload.uid, "1001");
  EXPECT_EQ(upload.platform, "Android");
  EXPECT_EQ(upload.env, "prod");
  EXPECT_TRUE(upload.checkSumMatches);
  std::string bytes = upload.file;
  QMLoggerConfig::Key key;
  std::copy_n(kKey, 32, key.begin());
  // The file is sent as it lies on disk, still scrambled, so the test undoes that from offset 0.
  EncryptText(bytes.data(), bytes.size(), key, 0);
  EXPECT_THAT(bytes, testing::HasSubstr("\nhello from the game\n"));
  EXPECT_EQ(logServer.Pulls().front().uid(), "1001");
  EXPECT_EQ(logServer.Pulls().front().platform(), "Android");
  EXPECT_EQ(upload.fileName, first);
  // An uploaded file is removed from the player's folder.
  RunUntil([&] { return !base::files::IsFile(Logs("1001/" + first)); });

  const std::string open = OpenFile("1001");
  base::Log::Info("the last words");
  engine::Application::SetExit([](int) {});
  engine::Application::Quit(0);
  // The quit ends the context within this frame, and the line logged just before it must be in the
  // file by then.
  Step();
  EXPECT_EQ(CorVaneContext::Existing(), nullptr);
  EXPECT_THAT(Unscrambled(open), testing::HasSubstr("the last words\n"));
}

TEST_F(LogPluginTest, PullHooksCarryThePlayerAndSetOrClearTheWindow) {
  // No context takes part here: the test calls the hooks itself and must end the plugin itself.
  plugin = std::make_shared<QMLoggerPlugin>();
  plugin->Initialize();
  QMLogManager& manager = *plugin->logManager;
  plugin->OnGamePlayerLogin("7", std::map<std::string, std::string>{{"Environment", "qa"}});
  auto pull = std::make_shared<Proto::LogSrvPullReq>();
  plugin->OnCorVanePullParam(pull);
  EXPECT_EQ(pull->uid(), "7");
  EXPECT_EQ(pull->platform(), "");
  EXPECT_EQ(manager.gameEnvironment.Load(), "qa");
  // The same player again tells the writer nothing, yet the preferences follow each login.
  EXPECT_TRUE(manager.loginStatuesChangeTrigger.Load()->IsRaised());
  // The first login has raised the old signal, so a fresh one shows whether the second login
  // raises it too.
  manager.loginStatuesChangeTrigger.Store(QMSignal::Make());
  plugin->OnGamePlayerLogin("7", std::map<std::string, std::string>{{"Platform", "web"}});
  EXPECT_FALSE(manager.loginStatuesChangeTrigger.Load()->IsRaised());
  EXPECT_EQ(engine::Preferences::GetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_PLATFORM), "web");
  // This login names no environment, so the stored one is emptied and "qa" is not kept.
  EXPECT_EQ(engine::Preferences::GetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_ENV), "");
  plugin->OnCorVanePullParam(pull);
  EXPECT_EQ(pull->platform(), "web");
  plugin->OnGamePlayerLogout();
  // The same message is filled again, so the hook has to overwrite the uid left from the call
  // before.
  plugin->OnCorVanePullParam(pull);
  EXPECT_EQ(pull->uid(), "");

  auto response = std::make_shared<Proto::LogSrvPullRsp>();
  response->mutable_clientlogcfg()->set_enabled(true);
  response->mutable_clientlogcfg()->set_logtimestart(5);
  response->mutable_clientlogcfg()->set_logtimeend(9);
  // The signal stored is the one read back: the upload loop replaces a raised one with a fresh
  // one, on its own thread, at any moment.
  auto trigger = QMSignal::Make();
  manager.uploadFilesTrigger.Store(trigger);
  plugin->OnCorVanePullRsp(response);
  EXPECT_EQ(manager.uploadTimeStart, 5);
  EXPECT_EQ(manager.uploadTimeEnd, 9);
  EXPECT_TRUE(trigger->IsRaised());
  // In the first round the response has no log configuration, in the second it has one with an end
  // time but not enabled. Both must clear the window and leave the upload signal alone.
  for (bool enabled : {false, true}) {
    trigger = QMSignal::Make();
    manager.uploadFilesTrigger.Store(trigger);
    auto cleared = std::make_shared<Proto::LogSrvPullRsp>();
    if (enabled) cleared->mutable_clientlogcfg()->set_logtimeend(9);  // present but disabled
    plugin->OnCorVanePullRsp(cleared);
    EXPECT_EQ(manager.uploadTimeStart, 0);
    EXPECT_EQ(manager.uploadTimeEnd, 0);
    EXPECT_FALSE(trigger->IsRaised());
  }

  // A hook that cannot read its message fails its task.
  EXPECT_EQ(plugin->OnCorVanePullRsp(nullptr).Status(), base::TaskStatus::Failed);

  // A forced upload sets the last two hours even without a window from the server.
  plugin->ForceUploadAllLogs();
  const int64_t now = Core::QMTimeUtils::CurrentUnixMs();
  // Two hours are 2 x 3600000 ms.
  EXPECT_EQ(manager.uploadTimeEnd - manager.uploadTimeStart, 7200000);
  EXPECT_LE(manager.uploadTimeEnd, now);
  EXPECT_TRUE(manager.forceUploadAllLogsTrigger->IsRaised());
  plugin->Destroy();
}

TEST_F(LogPluginTest, ScriptsMakeThePluginAndForceAnUpload) {
  Proto::LogSrvPullRsp window;
  window.mutable_clientlogcfg()->set_enabled(true);
  window.mutable_clientlogcfg()->set_logtimestart(1'800'000'000'000);
  window.mutable_clientlogcfg()->set_logtimeend(1'800'003'600'000);
  script::State lua;
  // The message hooks take their messages encoded, as the scripts' pb module makes them.
  const auto made = lua.DoString(R"(
    return function(window)
      plugin = QuenMoor.CorVane.Logger.QMLoggerPlugin.New()
      plugin:Initialize()
      plugin:OnGamePlayerLogin("9", { Platform = "iOS" })
      local pull = plugin:OnCorVanePullParam("")
      request, ended = pull.message, pull.isDone
      read = plugin:OnCorVanePullRsp(window)
      local ok, fault = pcall(plugin.OnCorVanePullRsp, plugin, "\255")
      refused = not ok and tostring(fault)
    end
  )");
  // The function leaves its results in script globals, which the later DoString calls read back.
  made.As<base::Function>()(base::Bytes(window.SerializeAsString()));
  const auto logger = lua.DoString("return plugin").As<std::shared_ptr<QMLoggerPlugin>>();
  ASSERT_NE(logger, nullptr);
  // No frame runs in between, so both hooks must have ended when they returned.
  EXPECT_EQ(lua.DoString("return ended and read.isDone"), base::Value(true));
  const auto request =
      Proto::Parse<Proto::LogSrvPullReq>(lua.DoString("return request").As<base::Bytes>());
  EXPECT_EQ(request.uid(), "9");
  EXPECT_EQ(request.platform(), "iOS");
  EXPECT_EQ(logger->logManager->uploadTimeStart, 1'800'000'000'000);
  EXPECT_EQ(logger->logManager->uploadTimeEnd, 1'800'003'600'000);
  // The single byte passed by the script is no valid message, and the failed hook reaches the
  // script as an error that pcall catches.
  EXPECT_THAT(lua.DoString("return refused").As<std::string>(),
              testing::HasSubstr("not a valid LogSrvPullRsp"));

  lua.DoString(R"(
    plugin:ForceUploadAllLogs()
    plugin:OnGamePlayerLogout()
    request = plugin:OnCorVanePullParam("").message
    plugin:Destroy()
  )");
  EXPECT_TRUE(Logged("Force upload all logs requested"));
  // After the logout every field has its default value, and such a message encodes to no bytes.
  EXPECT_EQ(lua.DoString("return request").As<base::Bytes>(), "");
}

}  // namespace
}  // namespace QuenMoor::CorVane::Logger
