// The statistics of single HTTP exchanges: CDN downloads and API calls, each one network event.
// An API call whose address matches one of the log server's fix-up rules is folded instead into
// the session of the rule's server domain, which yields a network statistic per interval.
//
//   NetStat4ShortConn::Instance()->ReportCNDDownloadSuccess(url, bytes, milliseconds);
//
// Callers report only "http:" and "https:" addresses. Every operation does nothing while
// statistics are off and never throws: a failure is logged. Any thread; one lock serialises the
// domain sessions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "corvane/netstat/long_conn_session.h"
#include "platform/base/tasks/task.h"
#include "platform/base/types/object.h"

namespace QuenMoor::CorVane::NetStat {

class NetStat4ShortConn : public base::Object {
 public:
  // Failure codes of the reports.
  static constexpr int64_t kNetworkError = 121;  // "network_error"
  static constexpr int64_t kTimeout = 120;       // "timeout"
  static constexpr int64_t kHttpError = 1000;    // plus the status, with the request's text
  static constexpr int64_t kOtherError = -1;     // with the request's text

  // The one service of the process.
  static std::shared_ptr<NetStat4ShortConn> Instance();
  NetStat4ShortConn();

  // `costTime` in ms; 0 or less drops the report. The short forms take the current Unix ms as
  // the series id and no retries.
  void ReportCNDDownloadSuccess(const std::string& url, int64_t fileSize, int32_t costTime,
                                int64_t connSid, int32_t retriedTimes);
  void ReportCNDDownloadSuccess(const std::string& url, int64_t fileSize, int32_t costTime);
  void ReportCNDDownloadFail(const std::string& url, int64_t connSid, int32_t retriedTimes,
                             int64_t errorCode, const std::optional<std::string>& errorString);
  void ReportCNDDownloadFail(const std::string& url);
  void ReportAPICallSuccess(const std::string& url, int64_t fileSize, int32_t costTime,
                            int64_t connSid, int32_t retriedTimes);
  void ReportAPICallSuccess(const std::string& url, int64_t fileSize, int32_t costTime);
  void ReportAPICallFail(const std::string& url, int64_t connSid, int32_t retriedTimes,
                         int64_t errorCode, const std::optional<std::string>& errorString);
  void ReportAPICallFail(const std::string& url);

  // Each frame, on focus changes and on pauses, as for the long connection.
  void CheckInterval();
  void ResetInterval();
  void ForceFlushAll();

  // A copy of the domain's session, for tests and diagnostics.
  std::optional<LongConnSession> FixSession(const std::string& domain) const;

  std::string ToString() const override { return "NetStat4ShortConn"; }

 private:
  void InvokeWithTryCatch(const std::function<void()>& work);
  // The session of the first rule that the address matches; null when none does. A new one
  // names its domain in `created`, to be looked up once the lock is released.
  LongConnSession* GetFixSession(const std::string& url, std::optional<std::string>& created);
  void LookUpLater(std::optional<std::string> domain);
  void ReportEvent(const std::string& url, bool isCdn, bool success, int64_t fileSize,
                   int32_t costTime, int64_t connSid, int32_t retriedTimes, int64_t errorCode,
                   const std::optional<std::string>& errorString);
  static base::Task<> LookUpDomain(std::shared_ptr<NetStat4ShortConn> self, std::string domain);

  const std::shared_ptr<Core::IQMLogger> _logger;
  mutable std::mutex _lock;  // the domain sessions
  std::map<std::string, LongConnSession> FixSessionDic;
};

}  // namespace QuenMoor::CorVane::NetStat
