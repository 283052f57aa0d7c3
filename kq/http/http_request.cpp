#include "kq/http/http_request.h"

#include "kq/http/http_exchange.h"
#include "platform/base/text/strings.h"

namespace kq {
namespace {

base::Task<> RunExchange(net::HttpRequest request, RetryingPromise::Over onOver) {
  const base::Value result = co_await Exchange(std::move(request));
  onOver(result);
}

}  // namespace

void HttpRequest::Request(Over onOver) {
  net::HttpRequest request = NewHttpExchange(URL, Method);
  // Every request says it is a form; a caller's own content type replaces that.
  bool typed = false;
  if (Headers) {
    for (size_t i = 0; i + 1 < Headers->size(); i += 2) {
      typed |= base::EqualsIgnoringCase((*Headers)[i], "Content-Type");
      request.headers.emplace_back((*Headers)[i], (*Headers)[i + 1]);
    }
  }
  if (!typed) request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  if (Method == "POST" && Data) request.body = *Data;
  // Nobody awaits the exchange: a failure of the caller's handler inside onOver goes to the log.
  RunExchange(std::move(request), std::move(onOver)).LogFailure();
}

}  // namespace kq
