/*
 * Sends kq's HTTP requests through the engine's web request and hands the outcome to a callback.
 * Request starts the coroutine Send, which checks the headers, adds a POST's body, awaits the
 * answer and passes on either the data or the unknown error. MHttp announces the request class on
 * launch.
 */
#include "kq/ulib/http/u_http_request.h"

#include <limits>

#include "kq/core/gid.h"
#include "kq/log/logging.h"
#include "platform/base/text/format.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/class.h"
#include "platform/engine/web/web_request.h"

namespace kq::ulib {
namespace {

bool IsHeaderText(std::string_view text) {
  // The length is given because the literal holds a NUL, at which it would otherwise end.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

void UHttpRequest::Request(Over onOver) {
  Send(base::Shared(this), std::move(onOver)).LogFailure();
}

// Static, with `self` by value, so that the coroutine itself keeps the request alive across the
// co_await.
base::Task<> UHttpRequest::Send(std::shared_ptr<UHttpRequest> self, Over onOver) {
  const auto request = std::make_shared<engine::WebRequest>(self->URL, self->Method);
  bool typed = false;
  if (const auto& given = self->Headers) {
    const auto& headers = *given;
    // Names and values alternate; a last name without a value is skipped.
    for (size_t i = 0; i + 1 < headers.size(); i += 2) {
      // A line break would let the text add headers or a body of its own.
      if (!IsHeaderText(headers[i]) || !IsHeaderText(headers[i + 1])) {
        Util::Error(base::Format("Request {0} error : {1}[{2}]", self->URL,
                                 "a header holds a line break or NUL", 0));
        onOver(kq::GID::error_unknown);
        co_return;
      }
      typed |= base::EqualsIgnoringCase(headers[i], "Content-Type");
      request->SetRequestHeader(headers[i], headers[i + 1]);
    }
  }
  if (const auto& data = self->Data; self->Method == "POST" && data && !data->empty()) {
    request->body = *data;
    if (!typed) request->SetRequestHeader("Content-Type", "application/octet-stream");
  }
  co_await request->Send();
  // Only 200 counts as success, so a 204 is reported as an error too.
  if (request->ResponseCode() != 200) {
    Util::Error(base::Format("Request {0} error : {1}[{2}]", self->URL, request->Error(),
                             request->ResponseCode()));
    onOver(kq::GID::error_unknown);
    co_return;
  }
  onOver(request->Data());
}

void MHttp::OnLaunch(NoticeResult&) {
  Util::Notify(kq::GID::ni_http_request_class, &base::ClassOf<UHttpRequest>());
}

void DescribeHttpModule(Library& library) {
  library.Module<MHttp>("kq.ulib.MHttp")
      .Handler("OnLaunch", &MHttp::OnLaunch)
      .On(kq::GID::nb_launch, std::numeric_limits<int32_t>::max(), true);
}

}  // namespace kq::ulib
