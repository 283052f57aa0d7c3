// The statistics of one connection attempt of the long connection, or of the API calls to one
// server domain: its state, the latency samples and time-outs of the current interval, and the
// records they become. A connect attempt gives one network event; each interval that saw samples
// or time-outs gives one network statistic, the last at the end of the connection.
//
// A session has no lock of its own: the service that holds it serialises every use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/proto/messages.h"

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

enum class LongConnState : int32_t { NEW = 0, CONNECTING = 1, CONNECTED = 2, DISCONNECTED = 3 };

struct LatencyInfo {
  int64_t time = 0;     // uptime in ms when reported
  int64_t latency = 0;  // ms
  bool operator<(const LatencyInfo& other) const { return latency < other.latency; }
};

class LongConnSession {
 public:
  // A connection's session logs with its id as the extra tag; a domain's with none.
  explicit LongConnSession(std::optional<int32_t> id = std::nullopt);

  // Queues the statistics of the interval, when it saw anything.
  void ForceFlush();
  // Ends the session for good, with the last, partial interval.
  void Finish();
  // The interval's record, which starts the next interval; none for an idle interval or while
  // statistics are off. Throws when the domain was never set.
  std::optional<Quenmoor::Corvane::Proto::NetworkStat> GetStatInfo();
  // Sorts the samples by latency; 0 for none, the middle one, or the mean of the middle two.
  static int64_t CalcMidLatency(std::vector<LatencyInfo>& samples);
  // The connect attempt's event, tied to the process's current series of attempts. Without an
  // address the event's writer waits for a lookup of the domain.
  void WriteNetworkEvent(bool success);

  // The domain without a leading scheme ("tcp://host:1" gives "host:1").
  std::string StrippedDomain() const;

  LongConnState state = LongConnState::NEW;
  std::optional<std::string> domain;
  std::optional<std::string> ip;
  int32_t port = 0;
  int32_t dnsTime = 0;            // ms the caller spent resolving the host
  int64_t startTime = 0;          // uptime ms: the attempt's start, then the interval's
  int64_t intervalStartTime = 0;  // uptime ms
  int64_t connectTotalTime = 0;   // ms from the attempt's start to connected or failed
  std::vector<LatencyInfo> heartBeatDurationArr;
  std::vector<LatencyInfo> apiCallDurationArr;
  int64_t heartBeatTimeOutTimes = 0;
  int64_t apiCallTimeOutTimes = 0;
  int64_t singlePacketNum = 0;

  const std::shared_ptr<Core::IQMLogger> logger;
};

// The series of connect attempts that retries share, for every session of the process, under
// its own lock. A success closes the series; a failure more than 40 s after the last one opens a
// new one.
class ConnectionSeries {
 public:
  static constexpr int64_t kSeriesGapMs = 40000;

  struct Mark {
    int64_t connSid = 0;
    int32_t retriedTimes = 0;
  };
  // `now` is in Unix ms.
  static Mark Success(int64_t now);
  static Mark Failure(int64_t now);
  // The current values, for tests and logs.
  static int64_t ConnSid();
  static int32_t FailedTimes();
  static int64_t LastFailedTime();
};

}  // namespace QuenMoor::CorVane::NetStat
