// The statistics side of the log-server session: the highest statistics sequence the server holds
// for this device, the upload of one statistics file to "log_report", and the realtime report of
// one batch of records. Both requests carry a checksum, the MD5 of the application's id and secret,
// the access token, the device id and, for uploads, the sequence; the secret is never logged. Each
// keeps at most one request in flight, whose result callers of the same request share.
//
//   if (co_await NetStatSessionMgr::Instance()->UploadLogFile(path)) ...
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/data/bytes.h"
#include "platform/base/tasks/cancellation.h"

namespace net {
struct HttpResponse;
}

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

class NetStatSessionMgr {
 public:
  static constexpr double kUploadTimeoutSeconds = 300;

  static std::shared_ptr<NetStatSessionMgr> Instance();
  NetStatSessionMgr();

  // Set by each successful login, which may lower it; accepted requests only raise it.
  int64_t uploadedMaxSeq() const { return _uploadedMaxSeq; }
  void uploadedMaxSeq(int64_t sequence) { _uploadedMaxSeq = sequence; }
  int64_t nextUploadSeq() const { return _uploadedMaxSeq + 1; }

  // True when the log server took the file under the next sequence. False at once when the
  // session is not logged in or another file is on its way; the same file shares that upload.
  // A file that cannot be opened, or a request that cannot be made, fails the call.
  base::Task<bool> UploadLogFile(std::string logFilePath);
  // True when the endpoint took the batch. A call while one is on its way shares its result and
  // sends nothing. The token is not used: a batch once sent is left to finish.
  base::Task<bool> ReportByHTTP(base::Bytes data, std::string endPoint, base::CancelToken token);

  // The completion of the request in flight of each kind, on the main thread.
  void OnUploadFinished(const net::HttpResponse& response);
  void OnReportByHTTPFinished(const net::HttpResponse& response);

 private:
  struct Pending;

  static base::Task<> Upload(std::shared_ptr<NetStatSessionMgr> self, std::string path,
                             std::shared_ptr<Pending> pending);
  static base::Task<> Report(std::shared_ptr<NetStatSessionMgr> self, base::Bytes data,
                             std::string endPoint, std::shared_ptr<Pending> pending);
  // Takes the slot's result and clears the slot when it still holds this request.
  base::Task<bool> Finish(std::shared_ptr<Pending> pending, bool upload);
  // `Code` 0 with a head raises the sequence to `Seq`; everything else is false.
  template <class Response>
  bool Accept(const net::HttpResponse& response, bool upload);
  void RaiseUploadedMaxSeq(int64_t sequence);

  const std::shared_ptr<Core::IQMLogger> Logger;
  std::atomic<int64_t> _uploadedMaxSeq = 0;
  std::mutex _lock;
  std::shared_ptr<Pending> _uploadCompletionSource;
  std::string _uploadingFilePath;
  std::shared_ptr<Pending> _evtReportCompletionSource;
};

}  // namespace QuenMoor::CorVane::NetStat
