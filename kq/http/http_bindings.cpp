#include "kq/http/mhttp.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeHttp(base::Registry& types) {
  types.Class<RetryingPromise, Promise<base::Value>>("kq.RetryingPromise")
      .Property("KQID", &RetryingPromise::KQID)
      .Field("TryCount", &RetryingPromise::TryCount)
      .Field("TryDelay", &RetryingPromise::TryDelay)
      .Field("Timeout", &RetryingPromise::Timeout)
      .Field("OnRetry", &RetryingPromise::OnRetry)
      .Field("OnComplete", &RetryingPromise::OnComplete)
      .Property("IsStopped", &RetryingPromise::IsStopped)
      .Method("Stop", &RetryingPromise::Stop, {false});
  types.Class<HttpRequest, RetryingPromise>("kq.HttpRequest")
      .Field("URL", &HttpRequest::URL)
      .Field("Data", &HttpRequest::Data)
      .Field("Method", &HttpRequest::Method)
      .Field("Headers", &HttpRequest::Headers)
      .Method("Send", &HttpRequest::Send);
  types.Statics("kq.Util")
      .Static("HttpGet", &Util::HttpGet, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Static("HttpPost", &Util::HttpPost, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Static("HttpRequestMax", &Util::HttpRequestMax);
}

}  // namespace kq
