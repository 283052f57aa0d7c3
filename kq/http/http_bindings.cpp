/*
 * Registers the request classes and the request functions of kq.Util for scripts. HttpGet and
 * HttpPost hand back a request, on which a script can use what RetryingPromise registers, such as
 * Stop and IsStopped.
 */
#include "kq/http/mhttp.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeHttp(base::Registry& types) {
  // Stop without an argument passes false, so it ends the work without calling OnComplete.
  types.Class<RetryingPromise, Promise<base::Value>>("kq.RetryingPromise")
      .Property("KQID", &RetryingPromise::KQID)
      .Field("TryCount", &RetryingPromise::TryCount)
      .Field("TryDelay", &RetryingPromise::TryDelay)
      .Field("Timeout", &RetryingPromise::Timeout)
      .Field("OnRetry", &RetryingPromise::OnRetry)
      .Callback("retries: integer")
      .Field("OnComplete", &RetryingPromise::OnComplete)
      .Callback("result: any")
      .Doc(
          "Called with the payload, or with the error code: 382905 any failure, 1 a time-out, 2 a "
          "stop")
      .Property("IsStopped", &RetryingPromise::IsStopped)
      .Method("Stop", &RetryingPromise::Stop, {false})
      .Names("trigger");
  // Builds on the RetryingPromise entry above, so the retry fields are not listed again.
  types.Class<HttpRequest, RetryingPromise>("kq.HttpRequest")
      .Field("URL", &HttpRequest::URL)
      .Field("Data", &HttpRequest::Data)
      .Field("Method", &HttpRequest::Method)
      .Field("Headers", &HttpRequest::Headers)
      .Method("Send", &HttpRequest::Send);
  // The six defaults fill the last six parameters, leaving url, and for HttpPost also data, to be
  // given. They repeat the defaults in mhttp.h and must change with them, because a function
  // pointer carries no default arguments.
  types.Statics("kq.Util")
      .Static("HttpGet", &Util::HttpGet, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Names(
          "url, onComplete: fun(result: any), headers, onRetry: fun(retries: integer), tryCount, "
          "tryDelay, timeout")
      .Doc("onComplete gets the body, or an error code; tryDelay and timeout are in ms")
      .Static("HttpPost", &Util::HttpPost, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Names(
          "url, data, onComplete: fun(result: any), headers, onRetry: fun(retries: integer), "
          "tryCount, tryDelay, timeout")
      .Static("HttpRequestMax", &Util::HttpRequestMax)
      .Names("max");
}

}  // namespace kq
