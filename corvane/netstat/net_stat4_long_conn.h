// The statistics of the game's long connection: one session per connection attempt, keyed by the
// id that the long-connection client gives it. Each attempt becomes a connect event; while it is
// connected, each interval with heartbeats, requests or time-outs becomes a network statistic.
//
//   auto stat = NetStat4LongConn::Instance();
//   stat->SetDestination(id, host, port);
//   stat->OnStartConnect(id);  ...  stat->OnConnected(id);
//
// Every operation does nothing while statistics are off and never throws: a failure is logged.
// Any thread; one lock serialises the sessions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "corvane/netstat/long_conn_session.h"
#include "platform/base/types/object.h"

namespace QuenMoor::CorVane::NetStat {

class NetStat4LongConn : public base::Object {
 public:
  // The one service of the process.
  static std::shared_ptr<NetStat4LongConn> Instance();
  NetStat4LongConn();

  void SetDestination(int32_t id, const std::string& domain, int32_t port);
  void SetDestination(int32_t id, const std::string& domain, const std::string& ip, int32_t port,
                      int32_t dnsTime);
  void OnStartConnect(int32_t id);
  void OnConnected(int32_t id);
  // A failed connect, or a connection that broke.
  void OnConnectError(int32_t id);
  // The client dropped the connection itself.
  void OnDisconnected(int32_t id);

  // Latencies in ms; taken only while the session is connected.
  void ReportHeartBeatSuccess(int32_t id, int32_t ms);
  void ReportHeartBeatTimeOut(int32_t id);
  void ReportAPISuccess(int32_t id, int32_t ms);
  void ReportAPITimeOut(int32_t id);
  void ReportSinglePacketSent(int32_t id);

  // Each frame: flushes the sessions whose interval has run out.
  void CheckInterval();
  // Focus changes: every live session's interval starts again now.
  void ResetInterval();
  // Pauses: every live session's interval is flushed now.
  void ForceFlushAll();

  // A copy of the session, for tests and diagnostics; none when the id was never mentioned.
  std::optional<LongConnSession> Session(int32_t id) const;

  std::string ToString() const override { return "NetStat4LongConn"; }

 private:
  void InvokeWithTryCatch(const std::function<void()>& work);
  LongConnSession& GetOrCreateSession(int32_t id);
  // The two ways a session ends, told apart only by their log lines.
  void End(int32_t id, const char* brokenLine, const char* failedLine);

  const std::shared_ptr<Core::IQMLogger> _logger;
  mutable std::mutex _lock;  // the sessions
  // Created on first mention and never removed; ascending by id.
  std::map<int32_t, LongConnSession> Sessions;
};

}  // namespace QuenMoor::CorVane::NetStat
