/*
 * Builds requests for the platform's client and reduces each answer to one value, a body or an
 * error code. A caller takes a request from NewHttpExchange, adds its headers and body, and awaits
 * Exchange.
 */
#include "kq/http/http_exchange.h"

#include "kq/http/http_status.h"
#include "kq/log/logging.h"

namespace kq {

net::HttpRequest NewHttpExchange(std::string url, std::string method) {
  net::HttpRequest request;
  request.url = std::move(url);
  request.method = std::move(method);
  request.headers.emplace_back("Connection", "close");
  request.timeout = 3600;
  request.followRedirects = true;
  return request;
}

base::Task<base::Value> Exchange(net::HttpRequest request) {
  // Copied before the move into Fetch, because the error lines below still need it.
  const std::string url = request.url;
  const net::HttpResponse response = co_await net::Fetch(std::move(request));
  if (response.outcome != net::HttpOutcome::Answered) {
    Util::Error("http {0} failed : {1}", url, response.error);
    co_return GID::error_unknown;
  }
  // Other success codes fail too, such as 204.
  if (response.status != 200) {
    Util::Error("http {0} response code : {1}", url, HttpStatusName(response.status));
    co_return GID::error_unknown;
  }
  if (response.body.empty()) {
    Util::Error("http " + url + " response no data");
    co_return GID::error_unknown;
  }
  co_return response.body;
}

}  // namespace kq
