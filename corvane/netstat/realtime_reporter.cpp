#include "corvane/netstat/realtime_reporter.h"

#include <mutex>

#include "corvane/core/async/task_extensions.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/device_info_collector.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_session_mgr.h"
#include "corvane/netstat/record_stream.h"
#include "corvane/proto/enum.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/text/format.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;
using Core::QMTimeUtils;

struct ReporterState {
  std::mutex lock;
  bool s_isRunning = false;
  std::optional<base::CancelSource> s_cts;
  std::optional<base::Task<>> run;
};

ReporterState& State() { return base::Global<ReporterState>(); }

const std::shared_ptr<Core::IQMLogger>& s_logger() {
  static const auto logger =
      Core::QMLogger::GetLogger<RealtimeReporter>()->WithPrefixTag("CorVane");
  return logger;
}

bool Running() {
  ReporterState& state = State();
  std::lock_guard lock(state.lock);
  return state.s_isRunning;
}

}  // namespace

void RealtimeReporter::Start(NetStatConfig::ReportConfig config) {
  if (!config || config->endpoint().empty() || config->proto() != Proto::NetworkProtoHTTP) {
    s_logger()->Event("Event reporter config not found, disable realtime reporting.");
    return;
  }
  s_logger()->Event("Realtime reporting worker started");
  ReporterState& state = State();
  {
    std::lock_guard lock(state.lock);
    state.s_isRunning = true;
    // A run already going would otherwise go on beside the new one.
    if (state.s_cts) state.s_cts->Cancel();
    state.s_cts.emplace();
  }
  const base::Task<> run = RunLoop(std::move(config));
  {
    std::lock_guard lock(state.lock);
    state.run = run;
  }
  Core::TaskExtensions::CaptureErrors(run);
}

void RealtimeReporter::Stop() {
  ReporterState& state = State();
  std::lock_guard lock(state.lock);
  if (!state.s_isRunning) return;
  state.s_isRunning = false;
  if (state.s_cts) state.s_cts->Cancel();
  state.s_cts.reset();
}

bool RealtimeReporter::isRunning() { return Running(); }

std::optional<base::Task<>> RealtimeReporter::runTask() {
  ReporterState& state = State();
  std::lock_guard lock(state.lock);
  return state.run;
}

base::Task<> RealtimeReporter::RunLoop(NetStatConfig::ReportConfig config) {
  base::CancelToken token;
  {
    ReporterState& state = State();
    std::lock_guard lock(state.lock);
    if (state.s_cts) token = state.s_cts->Token();
  }
  co_await base::SwitchToPool();
  int64_t lastUploadTime = QMTimeUtils::CurrentUnixMs();
  bool isHeadInfoReported = false;
  const auto queue = MsgQueue::Instance();
  try {
    while (!token.IsCancelled() && Running()) {
      const int64_t waiting = static_cast<int64_t>(queue->count());
      if (waiting >= 1 && (waiting >= config->maxcached() ||
                           QMTimeUtils::CurrentUnixMs() - lastUploadTime >= config->maxdelay())) {
        co_await SendBatch(config, token, !isHeadInfoReported);
        isHeadInfoReported = true;
        lastUploadTime = QMTimeUtils::CurrentUnixMs();
      }
      if (!token.IsCancelled()) co_await base::Delay(kCheckSeconds, token);
    }
  } catch (const base::Cancelled&) {
  }
  s_logger()->Debug("loop end");
}

base::Task<> RealtimeReporter::SendBatch(NetStatConfig::ReportConfig config,
                                         base::CancelToken token, bool withHeader) {
  auto stream = std::make_shared<MemoryRecordStream>();
  if (withHeader) {
    s_logger()->Debug("Writing header packages.");
    const auto device = co_await Core::QMDeviceInfo::GetDeviceInfo();
    co_await MsgToWrite::From(device)->WriteTo(stream);
    const auto app = co_await Core::QMDeviceInfo::GetAppInfo();
    co_await MsgToWrite::From(app)->WriteTo(stream);
    const auto runtime = co_await DeviceInfoCollector::GetRuntimeInfo();
    co_await MsgToWrite::From(runtime)->WriteTo(stream);
  }
  const auto queue = MsgQueue::Instance();
  int written = 0;
  while (queue->count() >= 1) {
    const auto record = queue->Shift();
    if (!record) break;
    co_await record->WriteTo(stream);
    ++written;
  }
  const base::Bytes bytes(stream->Take());
  const std::string protocol = Proto::NetworkProto_Name(config->proto());
  bool success = false;
  int64_t retryMs = kRetryStepMs;
  while (!token.IsCancelled()) {
    s_logger()->Debug(
        [&] { return base::Format("Start reporting {0} records by {1}", written, protocol); });
    try {
      if (config->proto() == Proto::NetworkProtoHTTP) {
        success =
            co_await NetStatSessionMgr::Instance()->ReportByHTTP(bytes, config->endpoint(), token);
      }
    } catch (const base::Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      s_logger()->Error(error);
    }
    if (success || token.IsCancelled()) break;
    s_logger()->Debug([&] { return base::Format("wait {0}ms for retry..", retryMs); });
    co_await base::Delay(static_cast<double>(retryMs) / 1000, token);
    retryMs += kRetryStepMs;
  }
}

}  // namespace QuenMoor::CorVane::NetStat
