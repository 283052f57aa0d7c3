#include "corvane/logger/qm_logger_plugin.h"

#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/logger/qm_logger_config.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"

namespace QuenMoor::CorVane::Logger {
namespace {

std::string Entry(const QMLoggerPlugin::ExtraParams& extraParams, const std::string& key) {
  if (!extraParams) return "";
  const auto found = extraParams->find(key);
  return found == extraParams->end() ? "" : found->second;
}

// The session's token at the moment of each upload; none without a session.
QMLogManager::TokenSource SessionToken(const std::weak_ptr<Core::CorVaneContext>& context) {
  return [context]() -> QMLogManager::Text {
    const auto found = context.lock();
    const auto session = found ? found->sessionMgr() : nullptr;
    return session ? session->accessToken() : std::nullopt;
  };
}

}  // namespace

QMLogManager& QMLoggerPlugin::Manager() const {
  if (!logManager) throw base::NullError("The log plugin has not been initialised");
  return *logManager;
}

void QMLoggerPlugin::Initialize() {
  _logger->Info("Initialize");
  QMLoggerConfig::Initialize();
  const auto context = ctx();
  logManager = QMLogManager::Create(
      context ? context->lifecycleObserver() : nullptr,
      [](std::function<void()> action) {
        Core::CorVaneContext::RunOnMainThreadLimited(std::move(action));
      },
      SessionToken(context));
  logManager->StartReceiving();
}

void QMLoggerPlugin::OnStartUp() {
  _logger->Info("StartUp");
  Manager().StartWorker();
}

void QMLoggerPlugin::Destroy() {
  _logger->Info("Destroy");
  if (logManager) logManager->Destroy();
}

// Coroutines, so that a failure ends the hook's task rather than reaching the caller.
base::Task<> QMLoggerPlugin::OnCorVanePullParam(PullReq req) {
  QMLogManager& manager = Manager();
  if (!req) throw base::NullError("The pull request is missing");
  req->set_uid(Quenmoor::Corvane::Proto::ValidText(manager.gamePlayerUID.Load().value_or("")));
  req->set_platform(Quenmoor::Corvane::Proto::ValidText(manager.gamePlatform.Load().value_or("")));
  co_return;
}

base::Task<> QMLoggerPlugin::OnCorVanePullRsp(PullRsp rsp) {
  QMLogManager& manager = Manager();
  if (!rsp) throw base::NullError("The pull response is missing");
  if (!rsp->has_clientlogcfg() || !rsp->clientlogcfg().enabled()) {
    manager.SetUploadWindow(0, 0);
    co_return;
  }
  manager.SetUploadWindow(rsp->clientlogcfg().logtimestart(), rsp->clientlogcfg().logtimeend());
  manager.uploadFilesTrigger.Load()->Raise();
}

void QMLoggerPlugin::OnGamePlayerLogin(const std::string& uid, const ExtraParams& extraParams) {
  Manager().OnGamePlayerLogin(uid, Entry(extraParams, "Platform"),
                              Entry(extraParams, "Environment"));
}

void QMLoggerPlugin::OnGamePlayerLogout() { Manager().OnGamePlayerLogout(); }

void QMLoggerPlugin::ForceUploadAllLogs() {
  _logger->Event("Force upload all logs requested");
  QMLogManager& manager = Manager();
  manager.FlushToFile();
  const int64_t now = Core::QMTimeUtils::CurrentUnixMs();
  manager.SetUploadWindow(now - kForcedWindowMs, now);
  manager.forceUploadAllLogsTrigger->Raise();
  manager.uploadFilesTrigger.Load()->Raise();
}

}  // namespace QuenMoor::CorVane::Logger
