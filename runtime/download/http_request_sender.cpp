#include "runtime/download/http_request_sender.h"

#include "runtime/lua/lua_function_helper.h"

namespace Framework {

void HTTPRequestSender::Initialize(base::Function onSuccess, base::Function onError) {
  _onSuccess = std::move(onSuccess);
  _onError = std::move(onError);
}

void HTTPRequestSender::Send(const std::string& url,
                             const std::optional<std::vector<std::string>>& headers,
                             const std::optional<base::Bytes>& data, int timeout, int requestIndex,
                             int64_t /*connId*/, int /*retriedTimes*/) {
  auto request = std::make_shared<engine::WebRequest>(url, "POST");
  if (data) request->body = *data;
  request->timeout = timeout;
  if (headers) {
    for (size_t i = 0; i + 1 < headers->size(); i += 2) {
      request->SetRequestHeader((*headers)[i], (*headers)[i + 1]);
    }
  }
  StartRoutine(Request(std::move(request), requestIndex));
}

engine::Routine HTTPRequestSender::Request(std::shared_ptr<engine::WebRequest> request,
                                           int requestIndex) {
  co_await request->Send();
  // Any error text is a failure: a request that could not be made at all has one without either
  // flag, and its bytes are no answer.
  if (!request->Error().empty()) {
    LuaFunctionHelper::Call(_onError, requestIndex, request->Error());
  } else {
    LuaFunctionHelper::Call(_onSuccess, requestIndex, request->Data());
  }
}

void HTTPRequestSender::Restart() {
  _onSuccess.Release();
  _onError.Release();
}

}  // namespace Framework
