#include <mutex>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/corvane_core.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/native/cor_vane_core_native.h"
#include "corvane/core/request/cor_vane_request.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "platform/android/android_settings.h"
#include "platform/base/data/json.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/vendor/desktop_attribution.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/dev_server.h"

using namespace QuenMoor::CorVane::Core;
namespace Proto = Quenmoor::Corvane::Proto;
using base::Task;

namespace {

constexpr const char* kSecret = "s3cret-of-dice";
constexpr const char* kToken = "tok+en/7=";  // sent unencoded, as the server expects

// Fills the requests as a plugin would and notes what it reads, from whichever thread.
class FillingPlugin : public QMPlugin {
 public:
  Task<> OnCorVaneLoginParam(LoginReq req) override {
    req->set_taskid(9);
    return {};
  }
  Task<> OnCorVaneLoginRsp(LoginRsp rsp) override {
    std::lock_guard lock(_mutex);
    loginCodes.push_back(rsp->has_head() ? rsp->head().code() : -1);
    return {};
  }
  Task<> OnCorVanePullParam(PullReq req) override {
    req->set_uid("player-7");
    req->set_platform("web");
    return {};
  }
  Task<> OnCorVanePullRsp(PullRsp rsp) override {
    std::lock_guard lock(_mutex);
    windows.push_back(rsp->clientlogcfg().logtimeend());
    return {};
  }
  std::vector<int> LoginCodes() {
    std::lock_guard lock(_mutex);
    return loginCodes;
  }
  std::vector<int64_t> Windows() {
    std::lock_guard lock(_mutex);
    return windows;
  }

 private:
  std::mutex _mutex;
  std::vector<int> loginCodes;
  std::vector<int64_t> windows;
};

void DescribeSessionPlugins(base::Registry& types) {
  types.Class<FillingPlugin, QMPlugin>("Test.FillingPlugin");
}

// The attribution service with an id of its own, whatever the settings say.
class AttributionWithId : public vendor::DesktopAttribution {
 public:
  explicit AttributionWithId(std::string id) : _id(std::move(id)) {}
  std::string GetAdid() override { return _id; }

 private:
  std::string _id;
};

class SessionTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    base::Types().Include(DescribeCorVaneCore);
    base::Types().Include(DescribeSessionPlugins);
  }

  SessionTest() : server("") {
    clock = base::ManualClock::Install();
    QMLogger::SetLevel(QMLogLevel::DEBUG);
    const std::string address = server.Start();
    server.LogSrv().SetApplication("dice", kSecret);
    server.LogSrv().SetAccessToken(kToken);
    base::ApplySettings(base::ParseJson(R"({"corvane": {"logServer": ")" + address +
                                        R"(", "appId": "dice", "appSecret": ")" + kSecret +
                                        R"("}})"));
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    AsyncUtils::Install();
  }
  ~SessionTest() override {
    for (const auto& line : LogLines()) {
      EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
      EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
    base::ResetProcess();
    server.Stop();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }

  int Count(std::string_view text) {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }
  // The SDK writes this line just before it starts the wait, on the main thread, so once it is
  // there the wait runs on the manual clock.
  void WaitForLine(std::string_view text, int count) {
    RunUntil([&] { return Count(text) >= count; });
  }
  // Moves the clock on and runs a few frames; what is not due yet stays undone.
  void Advance(double seconds) {
    clock->Advance(seconds);
    for (int i = 0; i < 5; ++i) Step();
  }

  std::shared_ptr<CorVaneContext> Boot() {
    const auto context = CorVaneContext::Instance();
    plugin = context->AddPlugin<FillingPlugin>();
    Step();
    context->StartUp();
    return context;
  }

  devserver::DevServer server;
  devserver::LogServer& logServer = server.LogSrv();
  std::shared_ptr<base::ManualClock> clock;
  std::shared_ptr<FillingPlugin> plugin;
};

TEST_F(SessionTest, VerifiesLogsInAndPullsWithBackOffBetweenFailures) {
  logServer.QueueVerdicts({Proto::DeviceVerifyResultNone, Proto::DeviceVerifyResultNone});
  logServer.QueueLoginCodes({Proto::ERR_CODE_SERVER_INTERNAL});
  logServer.SetPullInterval(60000);
  logServer.SetServerTime(1'900'000'000'000);
  Proto::LogSrvClientLogReportConfig window;
  window.set_enabled(true);
  window.set_logtimeend(1'800'000'000'000);
  logServer.SetClientLogWindow(window);
  // The service knows no id yet, so the bridge's copy goes out.
  vendor::Attribution::Install(std::make_shared<AttributionWithId>(""));
  base::Settings<android::AndroidSettings>().adjustId = "adj-bridge";
  const auto context = Boot();

  // Refused twice: the next attempts come 10 s and then 20 s later, the same request each time.
  RunUntil([&] { return logServer.Verifications().size() == 1; });
  WaitForLine("[VerifyDevice] next attempt in 10 s", 1);
  Advance(9.9);
  EXPECT_EQ(logServer.Verifications().size(), 1u);
  Advance(0.2);
  WaitForLine("[VerifyDevice] next attempt in 20 s", 1);
  Advance(19.9);
  EXPECT_EQ(logServer.Verifications().size(), 2u);
  Advance(0.2);
  RunUntil([&] { return logServer.Logins().size() == 1; });
  const auto verifications = logServer.Verifications();
  ASSERT_EQ(verifications.size(), 3u);
  EXPECT_EQ(verifications[0].SerializeAsString(), verifications[2].SerializeAsString());
  EXPECT_EQ(verifications[0].ostype(), Proto::OSTypeAndroid);
  EXPECT_EQ(verifications[0].osversion(), "33");
  EXPECT_TRUE(verifications[0].has_androidparam());
  EXPECT_TRUE(verifications[0].androidparam().has_fingerprint());
  EXPECT_EQ(verifications[0].androidparam().adid(), "adj-bridge");

  // The first login is refused; the plugins still read its answer, and the next comes 10 s on.
  WaitForLine("login failed; next attempt in 10000 ms", 1);
  EXPECT_THAT(plugin->LoginCodes(), testing::ElementsAre(Proto::ERR_CODE_SERVER_INTERNAL));
  EXPECT_FALSE(context->sessionMgr()->isLoggedIn());
  Advance(9.9);
  EXPECT_EQ(logServer.Logins().size(), 1u);
  Advance(0.2);
  WaitForLine("logged in; first pull in 10000 ms", 1);
  const auto login = logServer.Logins().back();
  EXPECT_EQ(login.appid(), "dice");
  EXPECT_EQ(login.appsecret(), kSecret);
  EXPECT_EQ(login.deviceid(), "dev-device-1");
  EXPECT_EQ(login.taskid(), 9);
  EXPECT_EQ(login.deviceinfo().cpuinfo().maxfreq(), 2400LL << 20);
  EXPECT_EQ(login.appinfo().channelid(), "unknown");
  EXPECT_THAT(plugin->LoginCodes(), testing::ElementsAre(Proto::ERR_CODE_SERVER_INTERNAL, 0));
  EXPECT_EQ(context->sessionMgr()->accessToken(), kToken);
  EXPECT_EQ(CorVaneCoreConfig::pullInterval(), 60000);
  EXPECT_EQ(QMTimeUtils::ServerTimeFromUptimeNow() / 1000, 1'900'000'000);

  // The first pull 10 s after the login, then one each interval, with the token as it is.
  Advance(9.9);
  EXPECT_TRUE(logServer.Pulls().empty());
  Advance(0.2);
  WaitForLine("next pull in 60000 ms", 1);
  Advance(59.9);
  EXPECT_EQ(logServer.Pulls().size(), 1u);
  Advance(0.2);
  WaitForLine("next pull in 60000 ms", 2);
  const auto pulls = logServer.Pulls();
  ASSERT_EQ(pulls.size(), 2u);
  EXPECT_EQ(pulls[1].uid(), "player-7");
  EXPECT_EQ(pulls[1].platform(), "web");
  EXPECT_THAT(plugin->Windows(), testing::ElementsAre(1'800'000'000'000, 1'800'000'000'000));
  EXPECT_EQ(logServer.Refused("pull"), 0);

  // A second worker reuses the cached login and goes straight to its pulls.
  const size_t logins = logServer.Logins().size();
  context->StartUp();
  WaitForLine("logged in; first pull in 10000 ms", 2);
  EXPECT_EQ(logServer.Logins().size(), logins);
  EXPECT_EQ(Count("StartUpPlugins already done"), 1);
}

TEST_F(SessionTest, AWrongSecretIsRefusedAndTheWaitsGrowTo120Seconds) {
  base::Settings<CorVaneSettings>().appSecret = "not-the-secret";
  const auto context = Boot();
  int64_t expected = 10000;
  for (int attempt = 1; attempt <= 13; ++attempt) {
    RunUntil([&] { return logServer.Logins().size() == static_cast<size_t>(attempt); });
    WaitForLine("next attempt in " + std::to_string(expected) + " ms", attempt == 13 ? 2 : 1);
    Advance(static_cast<double>(expected) / 1000.0);
    expected = std::min<int64_t>(expected + 10000, 120000);
  }
  EXPECT_GE(logServer.Refused("login"), 13);
  EXPECT_FALSE(context->sessionMgr()->isLoggedIn());
  EXPECT_EQ(context->sessionMgr()->accessToken(), std::nullopt);
  // Only one verification, whatever the number of logins.
  EXPECT_EQ(logServer.Verifications().size(), 1u);
}

TEST_F(SessionTest, AKnownDeviceIsConfirmedAndABadAnswerIsRetried) {
  // A 503, then a spoilt body: each is retried.
  server.SetFault("/logsrv/api/verify_device", devserver::Fault{.status = 503, .times = 1});
  auto& android = base::Settings<android::AndroidSettings>();
  android.advertisingId = "";
  android.hardware = {{"androidId", "a-1"}, {"BRAND", "Quen"}};
  // The service's own id comes before the bridge's copy.
  android.adjustId = "adj-bridge";
  vendor::Attribution::Install(std::make_shared<AttributionWithId>("adj-sdk"));
  const auto bridge = CorVaneCoreNative::Instance();
  bridge->SetCachedDeviceId("dev-device-0");
  const auto id = QMDeviceInfo::DeviceID();
  EXPECT_EQ(QMDeviceInfo::DeviceID(), id);
  WaitForLine("[VerifyDevice] next attempt in 10 s", 1);
  EXPECT_EQ(Count("[VerifyDevice] failed. status code: 503, msg: Service Unavailable"), 1);
  server.SetFault("/logsrv/api/verify_device", devserver::Fault{.change = 0, .times = 1});
  Advance(10);
  WaitForLine("[VerifyDevice] next attempt in 20 s", 1);
  Advance(20);
  // The server did not know d0, so it gave an id of its own, which is kept for the next launch.
  const std::string verified = Await(id);
  EXPECT_EQ(verified, logServer.Devices().back());
  EXPECT_EQ(bridge->GetCachedDeviceId(), verified);
  EXPECT_EQ(logServer.Verifications().size(), 3u);
  const auto sent = logServer.Verifications().back();
  EXPECT_EQ(sent.deviceid(), "dev-device-0");
  EXPECT_EQ(sent.androidparam().androidid(), "a-1");
  EXPECT_EQ(sent.androidparam().fingerprint().brand(), "Quen");
  EXPECT_EQ(sent.androidparam().gaid(), "");
  EXPECT_EQ(sent.androidparam().adid(), "adj-sdk");
}

TEST_F(SessionTest, CallersAtTheSameTimeShareOneRequestAndAFailureIsNotKept) {
  using Pull = CorVaneRequest<Proto::LogSrvPullReq, Proto::LogSrvPullRsp>;
  const auto request = Pull::Create("TestPull", "pull", false);
  int built = 0;
  request->RequestParam([&](base::CancelToken) -> Task<std::shared_ptr<Proto::LogSrvPullReq>> {
    ++built;
    return base::RunOnPool([] { return std::make_shared<Proto::LogSrvPullReq>(); });
  });
  request->OnResponse([](std::shared_ptr<const Proto::LogSrvPullRsp> response) {
    return base::RunOnPool([response] { return Proto::Succeeded(*response); });
  });
  server.SetFault("/logsrv/api/pull", devserver::Fault{.delay = 0.3, .times = 1});
  const auto first = request->GetResultAsync();
  const auto second = request->GetResultAsync();
  const auto a = Await(first), b = Await(second);
  EXPECT_EQ(server.Requests("/logsrv/api/pull"), 1);
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(a.success);  // no token: the server's head says so
  ASSERT_NE(a.response, nullptr);
  EXPECT_EQ(a.response, b.response);
  EXPECT_EQ(a.response->head().code(), Proto::ERR_CODE_SERVER_AUTH);

  // Neither a failure nor a success without caching is kept: the next call sends again.
  server.SetFault("/logsrv/api/pull", devserver::Fault{.status = 500, .times = 1});
  const auto failed = Await(request->GetResultAsync());
  EXPECT_FALSE(failed.success);
  EXPECT_EQ(failed.response, nullptr);
  EXPECT_EQ(Count("TestPull failed. status code: 500, msg: Internal Server Error"), 1);
  Await(request->GetResultAsync());
  EXPECT_EQ(server.Requests("/logsrv/api/pull"), 3);

  // A factory that fails reaches the caller who sent.
  request->RequestParam([](base::CancelToken) -> Task<std::shared_ptr<Proto::LogSrvPullReq>> {
    return base::RunOnPool(
        []() -> std::shared_ptr<Proto::LogSrvPullReq> { throw base::Error("no request today"); });
  });
  const auto broken = request->GetResultAsync();
  RunUntil([&] { return broken.IsDone(); });
  EXPECT_ERROR(broken.ThrowIfFailed(), "no request today");
  EXPECT_EQ(server.Requests("/logsrv/api/pull"), 3);
}

// Quit, whatever the worker is waiting for, ends it in the same frame without time passing.
enum class Stage { Verifying, BackingOff, BeforeTheFirstPull, Pulling };

class QuitTest : public SessionTest, public testing::WithParamInterface<Stage> {};

TEST_P(QuitTest, QuitStopsTheWorkerAtAnyStage) {
  const Stage stage = GetParam();
  if (stage == Stage::Verifying) logServer.QueueVerdicts({Proto::DeviceVerifyResultNone});
  if (stage == Stage::BackingOff) logServer.QueueLoginCodes({Proto::ERR_CODE_SERVER_INTERNAL});
  if (stage == Stage::Pulling) {
    server.SetFault("/logsrv/api/pull", devserver::Fault{.delay = 30});
  }
  Boot();
  switch (stage) {
    case Stage::Verifying:
      WaitForLine("[VerifyDevice] next attempt in 10 s", 1);
      break;
    case Stage::BackingOff:
      WaitForLine("login failed; next attempt", 1);
      break;
    case Stage::BeforeTheFirstPull:
      WaitForLine("logged in; first pull", 1);
      break;
    case Stage::Pulling:
      WaitForLine("logged in; first pull", 1);
      Advance(10);
      RunUntil([this] { return server.Requests("/logsrv/api/pull") == 1; });
      break;
  }
  engine::Application::SetExit([](int) {});
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(CorVaneContext::Existing(), nullptr);
  // A worker that waits for the device id goes on waiting for it, harmlessly, and one that waits
  // for an answer is dropped when the process ends; one that waits for the clock stops in the
  // next frame, with no time passing.
  if (stage == Stage::BackingOff || stage == Stage::BeforeTheFirstPull) {
    RunUntil([this] { return Count("worker stopped") == 1; });
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, QuitTest,
                         testing::Values(Stage::Verifying, Stage::BackingOff,
                                         Stage::BeforeTheFirstPull, Stage::Pulling));

}  // namespace
