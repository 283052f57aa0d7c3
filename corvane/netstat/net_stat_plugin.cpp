#include "corvane/netstat/net_stat_plugin.h"

#include <mutex>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/detect_task_runner.h"
#include "corvane/netstat/device_info_collector.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat4_long_conn.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/netstat/net_stat_info_writer.h"
#include "corvane/netstat/net_stat_session_mgr.h"
#include "corvane/netstat/net_stat_worker.h"
#include "corvane/netstat/realtime_reporter.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

struct PlayerState {
  std::mutex lock;
  std::optional<std::string> playerID;
};

const std::string& Required(const std::optional<std::string>& text, const char* name) {
  if (!text) throw Core::QMArgumentError(std::string("Value cannot be null: ") + name, name);
  return *text;
}

void Queue(const std::optional<std::string>& evtName, Proto::AppEventType type,
           const std::optional<std::string>& strValue, std::optional<int64_t> intValue) {
  auto event = std::make_shared<Proto::AppEvent>();
  event->set_eventname(Proto::ValidText(Required(evtName, "evtName")));
  event->set_eventtype(type);
  if (strValue) event->set_strval(Proto::ValidText(*strValue));
  if (intValue) event->set_intval(*intValue);
  MsgQueue::Instance()->AddAppEvent(std::move(event));
}

base::Task<> QueueRuntimeInfo() {
  MsgQueue::Instance()->AddRuntimeInfo(co_await DeviceInfoCollector::GetRuntimeInfo());
}

}  // namespace

std::optional<std::string> NetStatPlugin::PlayerID() {
  auto& state = base::Global<PlayerState>();
  std::lock_guard lock(state.lock);
  return state.playerID;
}

void NetStatPlugin::PlayerID(std::optional<std::string> uid) {
  auto& state = base::Global<PlayerState>();
  std::lock_guard lock(state.lock);
  state.playerID = std::move(uid);
}

std::shared_ptr<NetStat4LongConn> NetStatPlugin::GetLongConnectionStat() {
  return NetStat4LongConn::Instance();
}

std::shared_ptr<NetStat4ShortConn> NetStatPlugin::GetShortConnectionStat() {
  return NetStat4ShortConn::Instance();
}

void NetStatPlugin::Initialize() {
  _logger->Info("initialize");
  Core::QMNetworkWatcher::Instance()->StartWatch();
  ScheduleUpdate();
}

void NetStatPlugin::OnStartUp() { _logger->Info("Start up"); }

void NetStatPlugin::OnUpdate() {
  if (!NetStatConfig::IsStatEnabled()) return;
  GetLongConnectionStat()->CheckInterval();
  GetShortConnectionStat()->CheckInterval();
}

void NetStatPlugin::OnApplicationFocus(bool /*focusState*/) {
  if (!NetStatConfig::IsStatEnabled()) return;
  GetLongConnectionStat()->ResetInterval();
  GetShortConnectionStat()->ResetInterval();
}

void NetStatPlugin::OnApplicationPause(bool pauseStatus) {
  if (!NetStatConfig::IsStatEnabled()) return;
  GetLongConnectionStat()->ForceFlushAll();
  GetShortConnectionStat()->ForceFlushAll();
  // A paused application may be stopped without a word, so what is queued goes to the file now.
  if (pauseStatus) NetStatInfoWriter::WriteSoonIfAny();
}

void NetStatPlugin::Destroy() {
  _logger->Info("destroy");
  cancellation.Cancel();
  Core::QMNetworkWatcher::Instance()->StopWatch();
  NetStatWorker::DestroyInstance();
  UnscheduleUpdate();
  RealtimeReporter::Stop();
  // The writer goes with the plugin too, so no loop outlives the SDK.
  NetStatInfoWriter::DestroyInstance();
}

base::Task<> NetStatPlugin::OnCorVaneLoginParam(LoginReq req) {
  if (!req) throw base::NullError("The login request is missing");
  const auto runtime = co_await DeviceInfoCollector::GetRuntimeInfo();
  *req->mutable_runtimeinfo() = *runtime;
  req->set_taskid(co_await DetectTaskRunner::GetMaxCompletedTaskID());
  req->mutable_appinfo()->set_sdkversion(VERSION_NAME);
}

base::Task<> NetStatPlugin::OnCorVaneLoginRsp(LoginRsp loginRsp) {
  if (!loginRsp) throw base::NullError("The login response is missing");
  // A response without a head reads as code 0, but it is no success.
  if (Proto::Succeeded(*loginRsp)) {
    NetStatSessionMgr::Instance()->uploadedMaxSeq(loginRsp->uploadseq());
    // A login without a configuration leaves the settings as they are.
    if (loginRsp->has_cfg()) {
      const Proto::ConstantConfig& cfg = loginRsp->cfg();
      NetStatConfig::IsStatEnabled(cfg.statisticsenable());
      NetStatConfig::SingleFileSizeLimit(cfg.filesizelimit());
      NetStatConfig::StatInterval(cfg.statisticsinterval());
      NetStatConfig::UploadPeriodLimit(cfg.uploadperiodlimit());
    }
    NetStatConfig::ReportCfg(
        loginRsp->has_reportcfg()
            ? std::make_shared<const Proto::EventReportConfig>(loginRsp->reportcfg())
            : nullptr);
    NetStatConfig::ReqFixCfg(std::make_shared<const std::vector<Proto::GameReqFixConfig>>(
        loginRsp->reqfixcfg().begin(), loginRsp->reqfixcfg().end()));
    DetectTaskRunner::AddDetectTasks(loginRsp->networkdetecttasklist());
    NetStatWorker::LoginHandled();
  }
  NetStatWorker::Instance()->Start();
  co_return;
}

base::Task<> NetStatPlugin::OnCorVanePullParam(PullReq req) {
  if (!req) throw base::NullError("The pull request is missing");
  req->set_taskid(co_await DetectTaskRunner::GetMaxCompletedTaskID());
}

base::Task<> NetStatPlugin::OnCorVanePullRsp(PullRsp rsp) {
  if (!rsp) throw base::NullError("The pull response is missing");
  if (!Proto::Succeeded(*rsp) || rsp->networkdetecttasklist().empty()) co_return;
  DetectTaskRunner::AddDetectTasks(rsp->networkdetecttasklist());
  co_await DetectTaskRunner::RunTasks(cancellation.Token());
}

void NetStatPlugin::OnGamePlayerLogin(const std::string& uid, const ExtraParams& /*extraParams*/) {
  if (!NetStatConfig::IsStatEnabled()) return;
  const bool changed = PlayerID() != uid;
  PlayerID(uid);
  if (changed) Core::AsyncUtils::RunAsync([] { return QueueRuntimeInfo(); });
}

void NetStatPlugin::OnGamePlayerLogout() { PlayerID(std::nullopt); }

void NetStatPlugin::LogEvent(const std::optional<std::string>& evtName) {
  Queue(evtName, Proto::AppEventTypeTag, std::nullopt, std::nullopt);
}

void NetStatPlugin::LogEvent(const std::optional<std::string>& evtName, int64_t value) {
  Queue(evtName, Proto::AppEventTypeMetric, std::nullopt, value);
}

void NetStatPlugin::LogEvent(const std::optional<std::string>& evtName,
                             const std::optional<std::string>& value) {
  Queue(evtName, Proto::AppEventTypeMetric, Required(value, "value"), std::nullopt);
}

void NetStatPlugin::LogEvent(const std::optional<std::string>& evtName,
                             const std::optional<std::string>& strValue, int64_t numValue) {
  Queue(evtName, Proto::AppEventTypeMetric, Required(strValue, "strValue"), numValue);
}

void NetStatPlugin::LogSuccEvent(const std::optional<std::string>& evtName) {
  Queue(evtName, Proto::AppEventTypeSuccess, std::nullopt, std::nullopt);
}

void NetStatPlugin::LogErrorEvent(const std::optional<std::string>& evtName) {
  Queue(evtName, Proto::AppEventTypeError, std::nullopt, std::nullopt);
}

void NetStatPlugin::LogEventBegin(const std::optional<std::string>& evtName) {
  EventBeginTimes[Required(evtName, "evtName")] = Core::QMTimeUtils::GetUptime();
}

void NetStatPlugin::LogEventEnd(const std::optional<std::string>& evtName) {
  const auto found = EventBeginTimes.find(Required(evtName, "evtName"));
  if (found == EventBeginTimes.end()) return;
  const int64_t elapsed = Core::QMTimeUtils::GetUptime() - found->second;
  EventBeginTimes.erase(found);
  LogEvent(evtName, elapsed);
}

}  // namespace QuenMoor::CorVane::NetStat
