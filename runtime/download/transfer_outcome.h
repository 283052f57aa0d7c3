// How one HTTP exchange ended, in the terms in which the network statistics tell failures apart,
// for the downloaders, the request sender and the patch manager that report their transfers.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class WebRequest;
}

namespace Framework {

struct TransferOutcome {
  enum class Kind {
    Success,
    NetworkError,  // no answer came
    TimedOut,      // given up by the caller's own limit
    HttpError,     // a status of 400 or more
    Other,         // an error text with neither of the above
  };

  // Only these addresses are reported; a file or a relative path is not.
  static bool IsReported(const std::string& url);
  // `timedOut` when the caller ended it for its silence.
  static TransferOutcome Of(const engine::WebRequest& request, bool timedOut = false);

  // The statistics' failure code and text: 121 "network_error", 120 "timeout", 1000 plus the
  // status with the error text, -1 with the error text.
  int64_t Code() const;
  std::string Text() const;
  bool succeeded() const { return kind == Kind::Success; }

  Kind kind = Kind::Success;
  int status = 0;
  std::string error;
};

}  // namespace Framework
