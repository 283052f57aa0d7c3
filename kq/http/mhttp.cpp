/*
 * Turns notices into queued HTTP requests. The Util functions at the end send a notice, the
 * matching handler builds and fills a request, puts it in the notice's result and adds it to the
 * queue, which decides when it starts. The chosen request class and the queue are the module's
 * only state, so a class change affects just the requests made after it.
 */
#include "kq/http/mhttp.h"

#include "kq/log/logging.h"
#include "platform/base/types/registry.h"
#include "platform/net/http_client.h"

namespace kq {

MHttp::MHttp() { net::SetConnectionsPerServer(10); }

// A refused type throws before the assignment, so the former class stays in use.
void MHttp::OnRequestClass(NoticeResult&, const base::Class* type) {
  // Refused here, rather than at every request that could not be made.
  if (type && (!type->IsA(base::ClassOf<HttpRequest>()) || !type->construct)) {
    throw base::ArgumentError(type->Name() + " is no request class that can be made");
  }
  requestType = type;
}

// A lower limit stops nothing: with 5 running and a new limit of 2, no waiting request starts
// until fewer than 2 are running.
void MHttp::OnMax(NoticeResult&, int max) { requests.SetMax(max); }

// Fills in what GET and POST share. The caller must still set Method, and Data for a POST, before
// queueing the request.
std::shared_ptr<HttpRequest> MHttp::NewRequest(const std::string& url, Headers headers,
                                               int tryCount, int tryDelay, int timeout,
                                               base::Function onRetry,
                                               base::Function onComplete) const {
  // The cast relies on OnRequestClass having let in only HttpRequest and classes derived from it.
  auto request = requestType ? requestType->Create().As<std::shared_ptr<HttpRequest>>()
                             : std::make_shared<HttpRequest>();
  request->URL = url;
  request->TryCount = tryCount;
  request->TryDelay = tryDelay;
  request->Timeout = timeout;
  request->OnRetry = std::move(onRetry);
  request->OnComplete = std::move(onComplete);
  request->Headers = std::move(headers);
  return request;
}

void MHttp::OnGet(NoticeResult& result, const std::string& url, Headers headers, int tryCount,
                  int tryDelay, int timeout, base::Function onRetry, base::Function onComplete) {
  auto request = NewRequest(url, std::move(headers), tryCount, tryDelay, timeout,
                            std::move(onRetry), std::move(onComplete));
  // Set explicitly and before Add, which may start the attempt at once and so read Method.
  request->Method = "GET";
  // Stored before Add as well, since the request may start, and even finish, inside that call.
  result.Data = request;
  requests.Add(request);
}

void MHttp::OnPost(NoticeResult& result, const std::string& url, std::optional<base::Bytes> data,
                   Headers headers, int tryCount, int tryDelay, int timeout, base::Function onRetry,
                   base::Function onComplete) {
  auto request = NewRequest(url, std::move(headers), tryCount, tryDelay, timeout,
                            std::move(onRetry), std::move(onComplete));
  request->Method = "POST";
  // Without data the request still goes out as a POST, with no body set.
  request->Data = std::move(data);
  result.Data = request;
  requests.Add(request);
}

// The waiting count includes requests stopped while waiting, until the queue reaches and drops
// them.
void MHttp::OnStatus(NoticeResult&) {
  Util::Info("http waiting count : {0}, requesting count : {1}", requests.WaitingCount(),
             requests.RunningCount());
}

// OnComplete is not called for the requests dropped or stopped here. The limit and the request
// class stay as they were.
void MHttp::OnReset(NoticeResult&) { requests.Reset(); }

// Each On ties the handler named just before it to a notice id, so the pairs must stay together.
void DescribeHttpModule(Library& library) {
  library.Module<MHttp>("kq.MHttp")
      .Handler("OnRequestClass", &MHttp::OnRequestClass)
      .On(GID::ni_http_request_class)
      .Handler("OnMax", &MHttp::OnMax)
      .On(GID::ni_http_max)
      .Handler("OnGet", &MHttp::OnGet)
      .On(GID::ni_http_get)
      .Handler("OnPost", &MHttp::OnPost)
      .On(GID::ni_http_post)
      .Handler("OnStatus", &MHttp::OnStatus)
      .On(GID::nb_status)
      .Handler("OnReset", &MHttp::OnReset)
      .On(GID::nb_reset);
}

namespace Util {

std::shared_ptr<HttpRequest> HttpGet(const std::string& url, const base::Function& onComplete,
                                     const MHttp::Headers& headers, const base::Function& onRetry,
                                     int tryCount, int tryDelay, int timeout) {
  // The arguments follow OnGet's parameters, not HttpGet's own: onComplete moves from second place
  // to last, after onRetry.
  return Notify<std::shared_ptr<HttpRequest>>(GID::ni_http_get, url, headers, tryCount, tryDelay,
                                              timeout, onRetry, onComplete);
}

std::shared_ptr<HttpRequest> HttpPost(const std::string& url,
                                      const std::optional<base::Bytes>& data,
                                      const base::Function& onComplete,
                                      const MHttp::Headers& headers, const base::Function& onRetry,
                                      int tryCount, int tryDelay, int timeout) {
  // Same reordering as for HttpGet, with data right after url to match OnPost.
  return Notify<std::shared_ptr<HttpRequest>>(GID::ni_http_post, url, data, headers, tryCount,
                                              tryDelay, timeout, onRetry, onComplete);
}

void HttpRequestMax(int max) { Notify(GID::ni_http_max, max); }

}  // namespace Util
}  // namespace kq
