// The one HTTP client. Every transfer runs on a single I/O thread; nothing here blocks.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/base/tasks/task.h"
#include "platform/net/net_settings.h"

namespace net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Only http and https are spoken, also after a redirect. TLS is verified. No Content-Type is sent
// and no proxy is used unless it is asked for here.
struct HttpRequest {
  std::string url;
  std::string method = "GET";  // or HEAD, POST, PUT
  HttpHeaders headers;         // CR, LF or NUL in one fails the transfer

  Bytes body;
  // In place of `body`: fills the buffer and gives the count, 0 at the end. On the I/O thread.
  std::function<size_t(char* buffer, size_t room)> readBody;
  std::optional<uint64_t> bodySize;  // of a streamed body; chunked when absent

  // A successful (2xx) body goes to this file instead of memory. The file appears only when it is
  // whole, and is not synced.
  std::string saveTo;
  // Sees each piece of a successful body, on the I/O thread. Throwing fails the transfer.
  std::function<void(std::string_view)> onData;
  bool keepBody = true;  // false when `onData` is all that is wanted
  // Bytes of the body sent so far and in all (0 while unknown), each time more have gone; on the
  // I/O thread. Throwing fails the transfer.
  std::function<void(uint64_t sent, uint64_t total)> onSendProgress;

  // Seconds; 0 is no limit.
  double connectTimeout = 0;
  double timeout = 0;
  double stallTimeout = 0;  // without a byte in either direction

  bool followRedirects = true;
  std::string proxy;
  // Seconds a kept connection may have lain idle and still be reused; 0 keeps the library's own.
  double idleReuseSeconds = 0;
  // The library's own account of the transfer (lookups, connects, reuses, redirects) goes to the
  // log line by line; never headers or bodies.
  bool trace = false;

  // Signature version 4, as S3-style object stores take it.
  struct Signing {
    std::string region, service, keyId, secret;
  };
  std::optional<Signing> signing;
};

enum class HttpOutcome {
  Answered,  // with any status
  Failed,
  TimedOut,
  Aborted,
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Failed;
  int status = 0;
  std::string statusLine;  // "HTTP/1.1 404 Not Found"
  HttpHeaders headers;
  Bytes body;
  std::string error;  // empty when answered; never holds the address
  std::string serverAddress;
  double lookupSeconds = 0;  // each from the start
  double connectSeconds = 0;
  double totalSeconds = 0;

  bool IsSuccess() const { return outcome == HttpOutcome::Answered && status / 100 == 2; }
  std::optional<std::string> Header(std::string_view name) const;  // in any case
};

// Bytes so far. A total is 0 while it is unknown.
struct HttpProgress {
  std::atomic<uint64_t> received = 0, receiveTotal = 0, sent = 0, sendTotal = 0;
};

// A handle to a transfer, which goes on without it. Safe on any thread.
class HttpTransfer {
 public:
  static HttpTransfer Start(HttpRequest request);

  // Never fails: every end is an outcome. Cancelling it aborts the transfer.
  Task<HttpResponse> Response() const { return _result.GetTask(); }
  const HttpProgress& Progress() const { return *_progress; }
  void Abort() const;

 private:
  friend class HttpJob;
  HttpTransfer() = default;

  TaskSource<HttpResponse> _result;
  std::shared_ptr<HttpProgress> _progress = std::make_shared<HttpProgress>();
};

inline Task<HttpResponse> Fetch(HttpRequest request) {
  return HttpTransfer::Start(std::move(request)).Response();
}

// How many connections the client opens to one server at once, for every user in the process;
// further transfers to it wait for a free one. 0 is no limit, as at the start.
void SetConnectionsPerServer(int limit);

}  // namespace net
