// The SDK plugin that keeps the engine's log on the device, in scrambled hourly files, and sends
// them to the log server when a pull response names a window of hours, or when the game forces an
// upload of the last two. It feeds its log manager the player's identity and the window.
//
//   context->AddPlugin<QMLoggerPlugin>();
//   context->GetPlugin<QMLoggerPlugin>()->ForceUploadAllLogs();
#pragma once

#include <memory>

#include "corvane/core/plugin/qm_plugin.h"
#include "corvane/logger/qm_log_manager.h"

namespace QuenMoor::CorVane::Logger {

class QMLoggerPlugin : public Core::QMPlugin {
 public:
  static constexpr int64_t kForcedWindowMs = 7200000;  // two hours

  // Null before Initialize.
  std::shared_ptr<QMLogManager> logManager;

  void Initialize() override;
  void OnStartUp() override;
  void Destroy() override;
  base::Task<> OnCorVanePullParam(PullReq req) override;
  base::Task<> OnCorVanePullRsp(PullRsp rsp) override;
  // "Platform" and "Environment" of the map, each empty when missing.
  void OnGamePlayerLogin(const std::string& uid, const ExtraParams& extraParams) override;
  void OnGamePlayerLogout() override;

  // Uploads every file of the last two hours, now and every 15 seconds after, whoever is logged in.
  void ForceUploadAllLogs();

 private:
  QMLogManager& Manager() const;
};

}  // namespace QuenMoor::CorVane::Logger
