/*
 * Tracks each connection from its destination through connecting and connected to its end, and
 * lets its session write the records. Every public change runs inside InvokeWithTryCatch, which
 * checks the switch, takes the lock and logs exceptions. Calls that do not fit the session's state
 * are ignored, so repeated or late callbacks do not disturb its times. The per-frame check and the
 * pause flush walk the same sessions under the same lock.
 */
#include "corvane/netstat/net_stat4_long_conn.h"

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/net_stat_config.h"
#include "platform/base/text/format.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

// `pattern` holds "{0}" for the connection id.
std::string Tagged(std::string_view pattern, int32_t id) { return base::Format(pattern, id); }

}  // namespace

std::shared_ptr<NetStat4LongConn> NetStat4LongConn::Instance() {
  return Core::QMSingleton::GetInstance<NetStat4LongConn>();
}

NetStat4LongConn::NetStat4LongConn()
    : _logger(Core::QMLogger::GetLogger<NetStat4LongConn>()->WithPrefixTag("CorVane")) {}

// `work` must not call another public operation, as the lock is not recursive. The guard lives
// inside the try block, so the lock is already released when an error is logged.
void NetStat4LongConn::InvokeWithTryCatch(const std::function<void()>& work) {
  if (!NetStatConfig::IsStatEnabled()) return;
  try {
    std::lock_guard lock(_lock);
    work();
  } catch (const std::exception& error) {
    _logger->Error(error);
  }
}

// The caller must hold the lock. The reference stays good while other sessions are added, since a
// map does not move its entries.
LongConnSession& NetStat4LongConn::GetOrCreateSession(int32_t id) {
  auto found = Sessions.find(id);
  if (found != Sessions.end()) return found->second;
  _logger->Debug([id] { return "Create new stat session " + std::to_string(id); });
  // The first id is the key, the second the argument of the session's constructor.
  return Sessions.try_emplace(id, id).first->second;
}

// Bypasses InvokeWithTryCatch, so it also answers while statistics are off, and it never creates a
// session.
std::optional<LongConnSession> NetStat4LongConn::Session(int32_t id) const {
  std::lock_guard lock(_lock);
  const auto found = Sessions.find(id);
  if (found == Sessions.end()) return std::nullopt;
  return found->second;
}

// Leaves an ip and a DNS time set earlier as they are. A domain must be set before the session's
// first statistic, which cannot be made without one.
void NetStat4LongConn::SetDestination(int32_t id, const std::string& domain, int32_t port) {
  InvokeWithTryCatch([&] {
    LongConnSession& session = GetOrCreateSession(id);
    session.domain = domain;
    session.port = port;
  });
}

void NetStat4LongConn::SetDestination(int32_t id, const std::string& domain, const std::string& ip,
                                      int32_t port, int32_t dnsTime) {
  InvokeWithTryCatch([&] {
    LongConnSession& session = GetOrCreateSession(id);
    session.domain = domain;
    session.port = port;
    session.ip = ip;
    session.dnsTime = dnsTime;
  });
}

void NetStat4LongConn::OnStartConnect(int32_t id) {
  InvokeWithTryCatch([&] {
    LongConnSession& session = GetOrCreateSession(id);
    // A repeated start must not move the start time, or the connect time would come out too short.
    if (session.startTime != 0 || session.state != LongConnState::NEW) return;
    session.startTime = Core::QMTimeUtils::GetUptime();
    session.state = LongConnState::CONNECTING;
    session.logger->Debug([id] { return Tagged("[{0}] on start connect", id); });
  });
}

void NetStat4LongConn::OnConnected(int32_t id) {
  InvokeWithTryCatch([&] {
    LongConnSession& session = GetOrCreateSession(id);
    if (session.startTime <= 0 || session.state != LongConnState::CONNECTING) return;
    const int64_t now = Core::QMTimeUtils::GetUptime();
    // Started at 5000 and connected at 5320 gives 320 ms; only then does startTime move to 5320,
    // where the first interval begins.
    session.connectTotalTime = now - session.startTime;
    session.startTime = now;
    session.state = LongConnState::CONNECTED;
    // The state is already CONNECTED, so if the event throws, later samples are still accepted.
    session.WriteNetworkEvent(true);
    session.logger->Debug([id] { return Tagged("[{0}] on connected", id); });
  });
}

// A connected session gets only its last statistic, as its connect event was written in
// OnConnected. One still connecting gets a failure event. An id that never started is left alone.
void NetStat4LongConn::End(int32_t id, const char* brokenLine, const char* failedLine) {
  InvokeWithTryCatch([&] {
    LongConnSession& session = GetOrCreateSession(id);
    if (session.startTime <= 0) return;
    if (session.state == LongConnState::CONNECTED) {
      session.Finish();
      session.logger->Debug([&] { return Tagged(brokenLine, id); });
    } else if (session.state == LongConnState::CONNECTING) {
      // startTime is still the attempt's start here, because only a successful connect moves it in
      // this class. The total must be set before the event that reports it.
      session.connectTotalTime = Core::QMTimeUtils::GetUptime() - session.startTime;
      // Finished first, so that a record the domain cannot make leaves the session ended.
      session.Finish();
      session.WriteNetworkEvent(false);
      session.logger->Debug([&] { return Tagged(failedLine, id); });
    }
  });
}

void NetStat4LongConn::OnConnectError(int32_t id) {
  End(id, "[{0}] on connection broken", "[{0}] on connect to server failed");
}

void NetStat4LongConn::OnDisconnected(int32_t id) {
  End(id, "[{0}] disconnected on connection broken",
      "[{0}] disconnected on connect to server failed");
}

// The debug line comes before the state check, so the log also shows reports that are then
// dropped. An unknown id still creates a session, in state NEW, and its sample is discarded.
void NetStat4LongConn::ReportHeartBeatSuccess(int32_t id, int32_t ms) {
  InvokeWithTryCatch([&] {
    _logger->Debug([id] { return "Report heartbeat success " + std::to_string(id); });
    LongConnSession& session = GetOrCreateSession(id);
    if (session.state != LongConnState::CONNECTED) return;
    session.heartBeatDurationArr.push_back({Core::QMTimeUtils::GetUptime(), ms});
  });
}

void NetStat4LongConn::ReportHeartBeatTimeOut(int32_t id) {
  InvokeWithTryCatch([&] {
    _logger->Debug([id] { return "Report heartbeat timeout " + std::to_string(id); });
    LongConnSession& session = GetOrCreateSession(id);
    if (session.state == LongConnState::CONNECTED) ++session.heartBeatTimeOutTimes;
  });
}

void NetStat4LongConn::ReportAPISuccess(int32_t id, int32_t ms) {
  InvokeWithTryCatch([&] {
    _logger->Debug([id] { return "Report api success " + std::to_string(id); });
    LongConnSession& session = GetOrCreateSession(id);
    if (session.state != LongConnState::CONNECTED) return;
    session.apiCallDurationArr.push_back({Core::QMTimeUtils::GetUptime(), ms});
  });
}

void NetStat4LongConn::ReportAPITimeOut(int32_t id) {
  InvokeWithTryCatch([&] {
    _logger->Debug([id] { return "Report api timeout " + std::to_string(id); });
    LongConnSession& session = GetOrCreateSession(id);
    if (session.state == LongConnState::CONNECTED) ++session.apiCallTimeOutTimes;
  });
}

void NetStat4LongConn::ReportSinglePacketSent(int32_t id) {
  InvokeWithTryCatch([&] {
    _logger->Debug([id] { return "Report packet sent " + std::to_string(id); });
    LongConnSession& session = GetOrCreateSession(id);
    if (session.state == LongConnState::CONNECTED) ++session.singlePacketNum;
  });
}

// With an interval of 30000 and a start at 10000, a session is flushed at 40001 but not at 40000.
// The next interval counts from the moment of the check, so a late frame shifts those that follow.
void NetStat4LongConn::CheckInterval() {
  InvokeWithTryCatch([&] {
    const int64_t now = Core::QMTimeUtils::GetUptime();
    const int64_t interval = NetStatConfig::StatInterval();
    for (auto& [id, session] : Sessions) {
      if (session.state == LongConnState::DISCONNECTED) continue;
      if (now - session.intervalStartTime <= interval) continue;
      // Set before the flush: if that throws, the pass ends, but the next call finds this session
      // up to date and goes on to those behind it.
      session.intervalStartTime = now;
      session.ForceFlush();
      session.logger->Debug(
          [id] { return Tagged("session [{0}] flush when over the interval time", id); });
    }
  });
}

// Only the clock starts again; samples already collected stay and go out with the next flush.
void NetStat4LongConn::ResetInterval() {
  InvokeWithTryCatch([&] {
    for (auto& [id, session] : Sessions) {
      if (session.state == LongConnState::DISCONNECTED) continue;
      session.logger->Debug([id] { return Tagged("session [{0}] reset interval start time", id); });
      session.intervalStartTime = Core::QMTimeUtils::GetUptime();
    }
  });
}

// An exception from one session ends the walk, so those with higher ids are not flushed by this
// call.
void NetStat4LongConn::ForceFlushAll() {
  InvokeWithTryCatch([&] {
    for (auto& [id, session] : Sessions) {
      if (session.state == LongConnState::DISCONNECTED) continue;
      session.logger->Debug([id] { return Tagged("session [{0}] force flush", id); });
      session.ForceFlush();
    }
  });
}

}  // namespace QuenMoor::CorVane::NetStat
