// The statistics against the development server's log server: an SDK context with the statistics
// plugin, logged in over loopback on a manual clock.
#pragma once

#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "corvane/netstat/corvane_netstat.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "corvane/netstat/net_stat_worker.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/data/json.h"
#include "platform/base/types/registry.h"
#include "tests/corvane/netstat/netstat_test.h"
#include "tools/dev-server/dev_server.h"

namespace QuenMoor::CorVane::NetStat {

inline constexpr const char* kSecret = "stat-secret";
inline constexpr const char* kToken = "tok+stat/1=";

class StatSessionTest : public NetStatTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeCorVaneNetStat); }

  StatSessionTest() : server("") {
    // Statistics start off, as in a real process, until a login switches them on.
    NetStatConfig::IsStatEnabled(false);
    address = server.Start();
    logServer.SetApplication("dice", kSecret);
    logServer.SetAccessToken(kToken);
    logServer.SetPullInterval(600000);
    base::ApplySettings(base::ParseJson(R"({"corvane": {"logServer": ")" + address +
                                        R"(", "appId": "dice", "appSecret": ")" + kSecret +
                                        R"("}})"));
  }
  ~StatSessionTest() override {
    for (const auto& line : LogLines()) {
      EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
      EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
    base::ResetProcess();
    server.Stop();
  }

  // Statistics on, with these limits, in every login.
  void EnableStatistics(int64_t fileSizeLimit = 3000) {
    Proto::ConstantConfig config;
    config.set_statisticsenable(true);
    config.set_filesizelimit(fileSizeLimit);
    config.set_uploadperiodlimit(7200000);
    config.set_statisticsinterval(60000);
    logServer.SetStatistics(config);
  }

  std::shared_ptr<NetStatPlugin> Boot() {
    context = Core::CorVaneContext::Instance();
    plugin = context->AddPlugin<NetStatPlugin>();
    Step();
    context->StartUp();
    return plugin;
  }
  // Until the session is logged in and the plugin has handled the answer, which comes after.
  void WaitForLogin() {
    RunUntil([&] { return context->sessionMgr() && context->sessionMgr()->isLoggedIn(); });
    RunUntil([] { return NetStatWorker::Instance()->isRunning(); });
  }
  void WaitForLine(std::string_view text, int count = 1) {
    RunUntil([&] { return CountLines(text) >= count; });
  }
  // Moves the clock on and runs a few frames.
  void Advance(double seconds) {
    clock->Advance(seconds);
    for (int i = 0; i < 5; ++i) Step();
  }
  std::string Device() {
    const auto devices = logServer.Devices();
    return devices.empty() ? "" : devices.back();
  }
  // The names of the application events the server took, in order.
  static std::vector<std::string> EventNames(const std::vector<devserver::StatRecord>& records) {
    std::vector<std::string> names;
    for (const auto& record : records) {
      if (record.type == 6) names.push_back(Proto::Parse<Proto::AppEvent>(record.body).eventname());
    }
    return names;
  }
  std::vector<std::string> UploadedEvents() {
    std::vector<std::string> names;
    for (const auto& upload : logServer.StatUploads()) {
      for (auto& name : EventNames(upload.records)) names.push_back(name);
    }
    return names;
  }

  devserver::DevServer server;
  devserver::LogServer& logServer = server.LogSrv();
  std::string address;
  std::shared_ptr<Core::CorVaneContext> context;
  std::shared_ptr<NetStatPlugin> plugin;
};

}  // namespace QuenMoor::CorVane::NetStat
