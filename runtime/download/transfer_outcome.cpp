#include "runtime/download/transfer_outcome.h"

#include "platform/base/text/strings.h"
#include "platform/engine/web/web_request.h"

namespace Framework {

bool TransferOutcome::IsReported(const std::string& url) {
  const std::string lower = base::ToLower(std::string_view(url).substr(0, 6));
  return lower.starts_with("http:") || lower.starts_with("https:");
}

TransferOutcome TransferOutcome::Of(const engine::WebRequest& request, bool timedOut) {
  if (timedOut) return {Kind::TimedOut};
  if (request.IsNetworkError()) return {Kind::NetworkError, 0, request.Error()};
  if (request.IsHttpError()) return {Kind::HttpError, request.ResponseCode(), request.Error()};
  if (request.Error().empty()) return {Kind::Success, request.ResponseCode()};
  return {Kind::Other, request.ResponseCode(), request.Error()};
}

int64_t TransferOutcome::Code() const {
  switch (kind) {
    case Kind::Success:
      return 0;
    case Kind::NetworkError:
      return 121;
    case Kind::TimedOut:
      return 120;
    case Kind::HttpError:
      return 1000 + int64_t{status};
    case Kind::Other:
      break;
  }
  return -1;
}

std::string TransferOutcome::Text() const {
  switch (kind) {
    case Kind::NetworkError:
      return "network_error";
    case Kind::TimedOut:
      return "timeout";
    default:
      return error;
  }
}

}  // namespace Framework
