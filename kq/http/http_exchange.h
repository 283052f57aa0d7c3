// One HTTP exchange as kq's requests and loaders make it over the platform's client: the body of a
// 200 answer, or the error code 382905 after one error line.
#pragma once

#include <string>

#include "platform/base/tasks/task.h"
#include "platform/base/types/value.h"
#include "platform/net/http_client.h"

namespace kq {

// No proxy, no kept connection, redirects followed, and a limit of an hour: the caller's own
// time-out is the one that counts.
net::HttpRequest NewHttpExchange(std::string url, std::string method = "GET");

// The body as bytes, read whole whether or not its length was announced; an empty body, another
// status or any failure on the way gives 382905. Resumes on the thread that awaits it.
base::Task<base::Value> Exchange(net::HttpRequest request);

}  // namespace kq
