/*
 * Keeps one shared set of settings behind the static accessors of NetStatConfig. The flag and the
 * three limits are atomics, each read and written on its own, so a reader may see one new value
 * beside another that is still old. The two message settings are shared pointers to const data,
 * copied and replaced under one mutex; a reader keeps the snapshot it took, whatever is set later.
 */
#include "corvane/netstat/net_stat_config.h"

#include <atomic>
#include <mutex>

#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

struct ConfigState {
  std::atomic<bool> enabled = false;
  std::atomic<int64_t> fileSizeLimit = NetStatConfig::kDefaultSingleFileSizeLimit;
  std::atomic<int64_t> statInterval = NetStatConfig::kDefaultStatInterval;
  std::atomic<int64_t> uploadPeriodLimit = NetStatConfig::kDefaultUploadPeriodLimit;
  // Guards the two pointers below, not the data they point to, which is const.
  std::mutex lock;
  NetStatConfig::ReportConfig reportConfig;
  NetStatConfig::ReqFixConfigs reqFixConfigs =
      std::make_shared<const std::vector<Proto::GameReqFixConfig>>();
};

ConfigState& State() { return base::Global<ConfigState>(); }

}  // namespace

bool NetStatConfig::IsStatEnabled() { return State().enabled; }
void NetStatConfig::IsStatEnabled(bool enabled) { State().enabled = enabled; }
int64_t NetStatConfig::SingleFileSizeLimit() { return State().fileSizeLimit; }
void NetStatConfig::SingleFileSizeLimit(int64_t bytes) { State().fileSizeLimit = bytes; }
int64_t NetStatConfig::StatInterval() { return State().statInterval; }
void NetStatConfig::StatInterval(int64_t milliseconds) { State().statInterval = milliseconds; }
int64_t NetStatConfig::UploadPeriodLimit() { return State().uploadPeriodLimit; }
void NetStatConfig::UploadPeriodLimit(int64_t milliseconds) {
  State().uploadPeriodLimit = milliseconds;
}

NetStatConfig::ReportConfig NetStatConfig::ReportCfg() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  return state.reportConfig;
}

void NetStatConfig::ReportCfg(ReportConfig config) {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  state.reportConfig = std::move(config);
}

NetStatConfig::ReqFixConfigs NetStatConfig::ReqFixCfg() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  return state.reqFixConfigs;
}

void NetStatConfig::ReqFixCfg(ReqFixConfigs configs) {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  // An empty list takes the place of null, so readers can loop over the result; ReportCfg, in
  // contrast, stores null as it comes.
  state.reqFixConfigs =
      configs ? std::move(configs) : std::make_shared<const std::vector<Proto::GameReqFixConfig>>();
}

}  // namespace QuenMoor::CorVane::NetStat
