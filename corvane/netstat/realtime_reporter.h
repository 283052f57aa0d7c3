// Sends statistics records straight to the endpoint that the log server's login named, instead of
// writing files: the queue is drained into batches, each sent once enough records wait or enough
// time has passed, and a batch that fails is sent again, unchanged, until it gets through. The
// first batch of each run starts with the device, app and runtime records.
//
//   RealtimeReporter::Start(NetStatConfig::ReportCfg());
//   RealtimeReporter::Stop();
#pragma once

#include <memory>
#include <optional>

#include "corvane/netstat/net_stat_config.h"
#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::NetStat {

class RealtimeReporter {
 public:
  static constexpr double kCheckSeconds = 1;
  static constexpr int64_t kRetryStepMs = 5000;

  // Starts a run for a configuration with an endpoint and the HTTP protocol, the only one that
  // has a sender; any other is logged and left alone.
  static void Start(NetStatConfig::ReportConfig config);
  // The run ends at its next check or wait; a batch on its way is abandoned.
  static void Stop();
  static bool isRunning();
  // The run's task, once one was started.
  static std::optional<base::Task<>> runTask();

  static base::Task<> RunLoop(NetStatConfig::ReportConfig config);

 private:
  static base::Task<> SendBatch(NetStatConfig::ReportConfig config, base::CancelToken token,
                                bool withHeader);
};

}  // namespace QuenMoor::CorVane::NetStat
