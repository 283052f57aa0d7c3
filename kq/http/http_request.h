// One HTTP GET or POST that kq sends for a caller: a promise of the response body, or of an integer
// error code (382905 any failure, 1 time-out; 2 reaches OnComplete only by a stop with trigger).
// The HTTP module queues requests; the display library replaces the class for the engine's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kq/http/retrying_promise.h"

namespace kq {

class HttpRequest : public RetryingPromise {
 public:
  // Runs one attempt under the time-out, as the module does.
  void Send() { sendWithTimeout(); }
  void sendWithTimeout() { AttemptWithTimeout(); }

  // One exchange; calls onOver exactly once with the body or an error code.
  virtual void Request(Over onOver);

  std::string URL;
  std::optional<base::Bytes> Data;  // sent only by a POST
  std::string Method = "GET";       // or "POST"
  // Names and values alternating; a last name without a value is ignored.
  std::optional<std::vector<std::string>> Headers;

 protected:
  void Attempt(Over onOver, Progress) final { Request(std::move(onOver)); }
};

}  // namespace kq
