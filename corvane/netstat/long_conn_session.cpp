#include "corvane/netstat/long_conn_session.h"

#include <algorithm>
#include <mutex>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"
#include "platform/net/name_lookup.h"
#include "platform/net/tcp_stream.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

std::shared_ptr<Core::IQMLogger> SessionLogger(std::optional<int32_t> id) {
  auto logger = Core::QMLogger::GetLogger<LongConnSession>()->WithPrefixTag("CorVane");
  return id ? logger->WithExtraTag(std::to_string(*id)) : logger;
}

// The first address of any family. A name without one is its own address only when it is an IP
// literal: any other text would be a made-up address.
base::Task<> ResolveEventAddress(std::shared_ptr<SharedNetworkEvent> event, std::string domain) {
  Core::QMStopWatch watch;
  watch.Start();
  std::vector<std::string> addresses;
  try {
    addresses = co_await net::LookUpHost(domain);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // A name that does not resolve leaves the address empty, as one without addresses does.
  }
  watch.Stop();
  if (!addresses.empty()) {
    event->With([&](Proto::NetworkEvent& fields) {
      fields.set_srvip(addresses.front());
      fields.set_dnsresolvetime(watch.GetLastTaskTimeMillis());
    });
  } else if (net::ParseIpLiteral(domain)) {
    event->With([&](Proto::NetworkEvent& fields) { fields.set_srvip(domain); });
  }
}

struct SeriesState {
  std::mutex lock;
  int64_t connSid = Core::QMTimeUtils::CurrentUnixMs();
  int32_t failedTimes = 0;
  int64_t lastFailedTime = 0;
};

SeriesState& Series() { return base::Global<SeriesState>(); }

}  // namespace

LongConnSession::LongConnSession(std::optional<int32_t> id) : logger(SessionLogger(id)) {}

std::string LongConnSession::StrippedDomain() const {
  if (!domain) throw base::ArgumentError("The statistics session has no domain");
  const size_t scheme = domain->find("://");
  return scheme == std::string::npos ? *domain : domain->substr(scheme + 3);
}

void LongConnSession::ForceFlush() {
  if (auto stat = GetStatInfo()) MsgQueue::Instance()->AddNetworkStat(*stat);
}

void LongConnSession::Finish() {
  if (!NetStatConfig::IsStatEnabled() || state == LongConnState::DISCONNECTED) return;
  logger->Debug("finish");
  state = LongConnState::DISCONNECTED;
  ForceFlush();
}

std::optional<Proto::NetworkStat> LongConnSession::GetStatInfo() {
  if (!NetStatConfig::IsStatEnabled()) return std::nullopt;
  if (heartBeatDurationArr.empty() && apiCallDurationArr.empty() && heartBeatTimeOutTimes == 0 &&
      apiCallTimeOutTimes == 0) {
    return std::nullopt;
  }
  const int64_t now = Core::QMTimeUtils::GetUptime();
  Proto::NetworkStat stat;
  stat.set_srvip(Proto::ValidText(ip.value_or("")));
  stat.set_timestamp(now);
  stat.set_duration((now - startTime) / 1000);
  stat.set_srvdomain(Proto::ValidText(StrippedDomain()));

  std::vector<LatencyInfo> all = heartBeatDurationArr;
  all.insert(all.end(), apiCallDurationArr.begin(), apiCallDurationArr.end());
  int64_t sent = 0;
  if (!all.empty()) {
    stat.set_latencymid(CalcMidLatency(all));
    stat.set_latencymin(all.front().latency);
    stat.set_latencymax(all.back().latency);
    sent = static_cast<int64_t>(all.size());
  }
  const int64_t lost = heartBeatTimeOutTimes + apiCallTimeOutTimes;
  stat.set_packetloss(lost);
  stat.set_packetsent(sent + lost + singlePacketNum);

  // The packet count restarts with the interval like the others, or every record would count
  // the session's packets again.
  startTime = now;
  heartBeatDurationArr.clear();
  apiCallDurationArr.clear();
  heartBeatTimeOutTimes = 0;
  apiCallTimeOutTimes = 0;
  singlePacketNum = 0;
  intervalStartTime = now;
  return stat;
}

int64_t LongConnSession::CalcMidLatency(std::vector<LatencyInfo>& samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  if (n % 2 == 1) return samples[n / 2].latency;
  return (samples[n / 2 - 1].latency + samples[n / 2].latency) / 2;
}

void LongConnSession::WriteNetworkEvent(bool success) {
  if (!NetStatConfig::IsStatEnabled()) return;
  auto event = SharedNetworkEvent::Make();
  const std::string srvDomain = StrippedDomain();
  const bool hasAddress = ip && !ip->empty();
  const int64_t now = Core::QMTimeUtils::CurrentUnixMs();
  const ConnectionSeries::Mark mark =
      success ? ConnectionSeries::Success(now) : ConnectionSeries::Failure(now);
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_timestamp(Core::QMTimeUtils::GetUptime());
    fields.set_srvdomain(Proto::ValidText(srvDomain));
    if (hasAddress) {
      fields.set_srvip(Proto::ValidText(*ip));
      fields.set_dnsresolvetime(dnsTime);
    }
    fields.set_connecttime(connectTotalTime);
    fields.set_success(success);
    fields.set_connsid(mark.connSid);
    fields.set_connretriedtimes(mark.retriedTimes);
  });
  if (!hasAddress) {
    Core::AsyncUtils::RunAsync(
        [event, srvDomain] { return ResolveEventAddress(event, srvDomain); });
  }
  MsgQueue::Instance()->AddNetworkEvent(std::move(event));
}

ConnectionSeries::Mark ConnectionSeries::Success(int64_t now) {
  SeriesState& series = Series();
  std::lock_guard lock(series.lock);
  const Mark mark{series.connSid, series.failedTimes};
  series.failedTimes = 0;
  series.lastFailedTime = 0;
  // The next attempts start a new series.
  series.connSid = now;
  return mark;
}

ConnectionSeries::Mark ConnectionSeries::Failure(int64_t now) {
  SeriesState& series = Series();
  std::lock_guard lock(series.lock);
  if (now - series.lastFailedTime > kSeriesGapMs) {
    series.failedTimes = 0;
    series.lastFailedTime = 0;
    series.connSid = now;
  }
  ++series.failedTimes;
  series.lastFailedTime = now;
  return {series.connSid, series.failedTimes};
}

int64_t ConnectionSeries::ConnSid() {
  std::lock_guard lock(Series().lock);
  return Series().connSid;
}

int32_t ConnectionSeries::FailedTimes() {
  std::lock_guard lock(Series().lock);
  return Series().failedTimes;
}

int64_t ConnectionSeries::LastFailedTime() {
  std::lock_guard lock(Series().lock);
  return Series().lastFailedTime;
}

}  // namespace QuenMoor::CorVane::NetStat
