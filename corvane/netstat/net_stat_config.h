// The statistics configuration that the log server's login response sets and every part of the
// statistics reads: whether records are kept at all, the file limits, the interval of connection
// statistics, and the realtime report and request fix-up settings. Until a successful login sets
// them, statistics are off and the limits are the defaults below. Any thread may read and write.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corvane/proto/messages.h"

namespace QuenMoor::CorVane::NetStat {

class NetStatConfig {
 public:
  static constexpr int64_t kDefaultSingleFileSizeLimit = 3000;   // bytes
  static constexpr int64_t kDefaultStatInterval = 60000;         // ms
  static constexpr int64_t kDefaultUploadPeriodLimit = 7200000;  // ms

  using ReportConfig = std::shared_ptr<const Quenmoor::Corvane::Proto::EventReportConfig>;
  using ReqFixConfigs =
      std::shared_ptr<const std::vector<Quenmoor::Corvane::Proto::GameReqFixConfig>>;

  // While false every record is dropped and the per-frame checks do nothing.
  static bool IsStatEnabled();
  static void IsStatEnabled(bool enabled);
  static int64_t SingleFileSizeLimit();
  static void SingleFileSizeLimit(int64_t bytes);
  static int64_t StatInterval();
  static void StatInterval(int64_t milliseconds);
  static int64_t UploadPeriodLimit();
  static void UploadPeriodLimit(int64_t milliseconds);
  // Null: no realtime reporting.
  static ReportConfig ReportCfg();
  static void ReportCfg(ReportConfig config);
  // Never null; empty by default.
  static ReqFixConfigs ReqFixCfg();
  static void ReqFixCfg(ReqFixConfigs configs);
};

}  // namespace QuenMoor::CorVane::NetStat
