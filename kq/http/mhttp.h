// The HTTP module: makes request objects, queues them and runs a limited number at once, the newest
// waiting one first. The request class can be replaced, so the display library can send requests
// through the engine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kq/core/module.h"
#include "kq/http/http_request.h"
#include "kq/http/work_queue.h"

namespace kq {

class MHttp : public ObjectEx {
 public:
  using Headers = std::optional<std::vector<std::string>>;

  // Also limits the platform client to 10 connections per server, for the whole process.
  MHttp();

  // Null restores HttpRequest. Queued requests keep their class.
  void OnRequestClass(NoticeResult& result, const base::Class* type);
  void OnMax(NoticeResult& result, int max);
  void OnGet(NoticeResult& result, const std::string& url, Headers headers, int tryCount,
             int tryDelay, int timeout, base::Function onRetry, base::Function onComplete);
  void OnPost(NoticeResult& result, const std::string& url, std::optional<base::Bytes> data,
              Headers headers, int tryCount, int tryDelay, int timeout, base::Function onRetry,
              base::Function onComplete);
  void OnStatus(NoticeResult& result);
  void OnReset(NoticeResult& result);

  const base::Class* requestType = nullptr;  // null: HttpRequest
  WorkQueue requests;

 private:
  std::shared_ptr<HttpRequest> NewRequest(const std::string& url, Headers headers, int tryCount,
                                          int tryDelay, int timeout, base::Function onRetry,
                                          base::Function onComplete) const;
};

void DescribeHttpModule(Library& library);

namespace Util {

// Each returns the queued request, or null when no HTTP module answers. With the defaults a
// request may take eleven attempts of five seconds, one second apart.
std::shared_ptr<HttpRequest> HttpGet(const std::string& url,
                                     const base::Function& onComplete = nullptr,
                                     const MHttp::Headers& headers = std::nullopt,
                                     const base::Function& onRetry = nullptr, int tryCount = 10,
                                     int tryDelay = 1000, int timeout = 5000);
std::shared_ptr<HttpRequest> HttpPost(const std::string& url,
                                      const std::optional<base::Bytes>& data,
                                      const base::Function& onComplete = nullptr,
                                      const MHttp::Headers& headers = std::nullopt,
                                      const base::Function& onRetry = nullptr, int tryCount = 10,
                                      int tryDelay = 1000, int timeout = 5000);
void HttpRequestMax(int max);

}  // namespace Util
}  // namespace kq
