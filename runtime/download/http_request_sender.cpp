#include "runtime/download/http_request_sender.h"

#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "runtime/download/transfer_outcome.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

void HTTPRequestSender::Initialize(base::Function onSuccess, base::Function onError) {
  _onSuccess = std::move(onSuccess);
  _onError = std::move(onError);
}

void HTTPRequestSender::Send(const std::string& url,
                             const std::optional<std::vector<std::string>>& headers,
                             const std::optional<base::Bytes>& data, int timeout, int requestIndex,
                             int64_t connId, int retriedTimes) {
  auto request = std::make_shared<engine::WebRequest>(url, "POST");
  if (data) request->body = *data;
  request->timeout = timeout;
  if (headers) {
    for (size_t i = 0; i + 1 < headers->size(); i += 2) {
      request->SetRequestHeader((*headers)[i], (*headers)[i + 1]);
    }
  }
  StartRoutine(Request(std::move(request), requestIndex, connId, retriedTimes));
}

engine::Routine HTTPRequestSender::Request(std::shared_ptr<engine::WebRequest> request,
                                           int requestIndex, int64_t connId, int retriedTimes) {
  const auto stat = QuenMoor::CorVane::NetStat::NetStatPlugin::GetShortConnectionStat();
  const bool remote = TransferOutcome::IsReported(request->url);
  QuenMoor::CorVane::Core::QMStopWatch watch;
  if (remote) watch.Start();
  co_await request->Send();
  if (remote) {
    watch.Stop();
    const TransferOutcome outcome = TransferOutcome::Of(*request);
    // A success counts no retries: the call that answered is the one that counts.
    if (outcome.succeeded()) {
      stat->ReportAPICallSuccess(request->url, static_cast<int64_t>(request->Data().size()),
                                 static_cast<int32_t>(watch.GetLastTaskTimeMillis()), connId, 0);
    } else {
      stat->ReportAPICallFail(request->url, connId, retriedTimes, outcome.Code(), outcome.Text());
    }
  }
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
