/*
 * A public Report method packs its work into a lambda, and InvokeWithTryCatch runs it under
 * `_lock`; the work either updates a domain session or hands an event to MsgQueue. CDN reports
 * take the event path, while API reports first ask GetFixSession for a session. A session created
 * on the way gets its address later: LookUpLater runs after the lock is released and starts
 * LookUpDomain, which locks again to store the result.
 */
#include "corvane/netstat/net_stat4_short_conn.h"

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/netstat/proto_extensions.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/text/format.h"
#include "platform/net/name_lookup.h"
#include "platform/net/uri.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

}  // namespace

std::shared_ptr<NetStat4ShortConn> NetStat4ShortConn::Instance() {
  return Core::QMSingleton::GetInstance<NetStat4ShortConn>();
}

NetStat4ShortConn::NetStat4ShortConn()
    : _logger(Core::QMLogger::GetLogger<NetStat4ShortConn>()->WithPrefixTag("CorVane")) {}

// The work runs with `_lock` held, and std::mutex is not recursive, so it must call neither this
// method nor FixSession. A std::exception ends the work where it was thrown; what it had already
// changed stays changed.
void NetStat4ShortConn::InvokeWithTryCatch(const std::function<void()>& work) {
  if (!NetStatConfig::IsStatEnabled()) return;
  try {
    std::lock_guard lock(_lock);
    work();
  } catch (const std::exception& error) {
    if (_logger->canLogError()) _logger->Error(error);
  }
}

std::optional<LongConnSession> NetStat4ShortConn::FixSession(const std::string& domain) const {
  std::lock_guard lock(_lock);
  const auto found = FixSessionDic.find(domain);
  if (found == FixSessionDic.end()) return std::nullopt;
  return found->second;
}

LongConnSession* NetStat4ShortConn::GetFixSession(const std::string& url,
                                                  std::optional<std::string>& created) {
  // The shared pointer keeps this list alive through the loop even when a new configuration
  // replaces it meanwhile; `rule` and `domain` refer into it.
  const NetStatConfig::ReqFixConfigs rules = NetStatConfig::ReqFixCfg();
  if (!rules) return nullptr;
  for (const Proto::GameReqFixConfig& rule : *rules) {
    if (!url.starts_with(rule.urlprefix())) continue;
    const std::string& domain = rule.srvdomain();
    // Sessions are keyed by server domain, not by prefix: two rules with different prefixes and
    // the same domain feed one session. For a known domain try_emplace changes nothing and
    // `created` stays empty, so no second lookup starts.
    auto [entry, isNew] = FixSessionDic.try_emplace(domain);
    LongConnSession& session = entry->second;
    if (isNew) {
      session.state = LongConnState::CONNECTED;
      session.domain = domain;
      session.startTime = session.intervalStartTime = Core::QMTimeUtils::GetUptime();
      created = domain;
    }
    // A std::map does not move its entries on insertion, so the pointer stays good, but the
    // session may be touched only while the caller holds `_lock`.
    return &session;
  }
  return nullptr;
}

void NetStat4ShortConn::LookUpLater(std::optional<std::string> domain) {
  if (!domain) return;
  // The task keeps its own reference, so the service outlives a lookup that is still under way.
  auto self = std::static_pointer_cast<NetStat4ShortConn>(shared_from_this());
  Core::AsyncUtils::RunOnMainThread(
      [self, domain = *domain] { LookUpDomain(self, domain).LogFailure(); });
}

// The first IPv4 address; none, or a failed lookup, leaves the domain's address empty for good.
base::Task<> NetStat4ShortConn::LookUpDomain(std::shared_ptr<NetStat4ShortConn> self,
                                             std::string domain) {
  Core::QMStopWatch watch;
  watch.Start();
  std::vector<std::string> addresses;
  try {
    addresses = co_await net::LookUpHost(domain, net::AddressFamily::V4);
  } catch (const std::exception&) {
    co_return;
  }
  watch.Stop();
  for (const std::string& address : addresses) {
    if (!net::IsIPv4Literal(address)) continue;
    // Taken only after the co_await: a mutex must be released by the thread that locked it, and a
    // coroutine may resume on another one.
    std::lock_guard lock(self->_lock);
    const auto found = self->FixSessionDic.find(domain);
    if (found == self->FixSessionDic.end()) co_return;
    found->second.ip = address;
    found->second.dnsTime = static_cast<int32_t>(watch.GetLastTaskTimeMillis());
    co_return;
  }
}

void NetStat4ShortConn::ReportEvent(const std::string& url, bool isCdn, bool success,
                                    int64_t fileSize, int32_t costTime, int64_t connSid,
                                    int32_t retriedTimes, int64_t errorCode,
                                    const std::optional<std::string>& errorString) {
  auto event = SharedNetworkEvent::Make();
  ProtoExtensions::SetUrlInfo(event, url);
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_iscdn(isCdn);
    fields.set_success(success);
    fields.set_connsid(connSid);
    fields.set_connretriedtimes(retriedTimes);
    if (success) {
      fields.set_filesize(fileSize);
      fields.set_downloadtime(costTime);
      // Bytes per second from bytes and milliseconds: 3000 bytes in 400 ms give 3000 * 1000 / 400
      // = 7500, with any remainder dropped. A `costTime` of 0 would divide by zero, so the success
      // reports turn it away first.
      fields.set_downloadspeed(fileSize * 1000 / costTime);
    } else {
      fields.set_errorcode(errorCode);
      fields.set_errorstr(Proto::ValidText(errorString.value_or("")));
    }
  });
  MsgQueue::Instance()->AddNetworkEvent(std::move(event));
}

void NetStat4ShortConn::ReportCNDDownloadSuccess(const std::string& url, int64_t fileSize,
                                                 int32_t costTime, int64_t connSid,
                                                 int32_t retriedTimes) {
  if (costTime <= 0) return;
  InvokeWithTryCatch(
      [&] { ReportEvent(url, true, true, fileSize, costTime, connSid, retriedTimes, 0, {}); });
}

void NetStat4ShortConn::ReportCNDDownloadSuccess(const std::string& url, int64_t fileSize,
                                                 int32_t costTime) {
  ReportCNDDownloadSuccess(url, fileSize, costTime, Core::QMTimeUtils::CurrentUnixMs(), 0);
}

void NetStat4ShortConn::ReportCNDDownloadFail(const std::string& url, int64_t connSid,
                                              int32_t retriedTimes, int64_t errorCode,
                                              const std::optional<std::string>& errorString) {
  InvokeWithTryCatch(
      [&] { ReportEvent(url, true, false, 0, 0, connSid, retriedTimes, errorCode, errorString); });
}

void NetStat4ShortConn::ReportCNDDownloadFail(const std::string& url) {
  ReportCNDDownloadFail(url, Core::QMTimeUtils::CurrentUnixMs(), 0, kOtherError, "");
}

void NetStat4ShortConn::ReportAPICallSuccess(const std::string& url, int64_t fileSize,
                                             int32_t costTime, int64_t connSid,
                                             int32_t retriedTimes) {
  // Checked before the rules, so such a call neither creates a session nor adds a duration to one.
  if (costTime <= 0) return;
  // Declared outside the lambda to carry the domain past the end of the lock; it stays empty when
  // statistics are off, no rule matches or the session already exists.
  std::optional<std::string> created;
  InvokeWithTryCatch([&] {
    if (LongConnSession* session = GetFixSession(url, created)) {
      _logger->Debug("Report api call success");
      session->apiCallDurationArr.push_back({Core::QMTimeUtils::GetUptime(), costTime});
      return;
    }
    ReportEvent(url, false, true, fileSize, costTime, connSid, retriedTimes, 0, {});
  });
  LookUpLater(std::move(created));
}

void NetStat4ShortConn::ReportAPICallSuccess(const std::string& url, int64_t fileSize,
                                             int32_t costTime) {
  ReportAPICallSuccess(url, fileSize, costTime, Core::QMTimeUtils::CurrentUnixMs(), 0);
}

void NetStat4ShortConn::ReportAPICallFail(const std::string& url, int64_t connSid,
                                          int32_t retriedTimes, int64_t errorCode,
                                          const std::optional<std::string>& errorString) {
  std::optional<std::string> created;
  InvokeWithTryCatch([&] {
    if (LongConnSession* session = GetFixSession(url, created)) {
      // In a session a failure is only a count: series id, retries, error code and text go unused.
      ++session->apiCallTimeOutTimes;
      _logger->Debug("Report api call fail");
      return;
    }
    ReportEvent(url, false, false, 0, 0, connSid, retriedTimes, errorCode, errorString);
  });
  LookUpLater(std::move(created));
}

void NetStat4ShortConn::ReportAPICallFail(const std::string& url) {
  ReportAPICallFail(url, Core::QMTimeUtils::CurrentUnixMs(), 0, kOtherError, "");
}

void NetStat4ShortConn::CheckInterval() {
  InvokeWithTryCatch([&] {
    const int64_t now = Core::QMTimeUtils::GetUptime();
    const int64_t interval = NetStatConfig::StatInterval();
    for (auto& [domain, session] : FixSessionDic) {
      // The interval must be exceeded, not just reached: with 60000 ms and a start at 1000, a call
      // at 61000 skips the session and one at 61001 flushes it.
      if (now - session.intervalStartTime <= interval) continue;
      // Moved before the flush, so a session whose flush throws waits another full interval, while
      // those behind it in the map are looked at again on the next call.
      session.intervalStartTime = now;
      session.ForceFlush();
    }
  });
}

void NetStat4ShortConn::ResetInterval() {
  InvokeWithTryCatch([&] {
    for (auto& [domain, session] : FixSessionDic) {
      // CheckInterval now waits a full interval from here; the figures collected so far stay in
      // the session.
      session.intervalStartTime = Core::QMTimeUtils::GetUptime();
    }
  });
}

void NetStat4ShortConn::ForceFlushAll() {
  InvokeWithTryCatch([&] {
    for (auto& [domain, session] : FixSessionDic) {
      _logger->Debug([&] { return base::Format("session [{0}] force flush", domain); });
      session.ForceFlush();
    }
  });
}

}  // namespace QuenMoor::CorVane::NetStat
