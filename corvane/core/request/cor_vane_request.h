// One protobuf-over-HTTP call to the log server, made again and again for the life of its owner:
// the factory builds the message, its encoding is POSTed below the API root, the answer is decoded
// and a handler (on a pool thread) says whether it counts as success.
//
//   auto pull = CorVaneRequest<LogSrvPullReq, LogSrvPullRsp>::Create("CorVanePull", "pull", false);
//   pull->RequestParam(factory).QueryString(query).OnResponse(handler);
//   const auto [success, response] = co_await pull->GetResultAsync(token);
//
// Callers at the same time share the one request in flight. With `cacheSuccessResult` the first
// success is the answer to every later call, and nothing is sent again.
//
// Only files that also include the generated headers of T and R use this.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/async/awaiters.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/request/qm_proto_utils.h"
#include "corvane/proto/messages.h"
#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::Core {

template <class T, class R>
class CorVaneRequest : public std::enable_shared_from_this<CorVaneRequest<T, R>> {
 public:
  // The success flag and the decoded response, null when nothing was decoded.
  struct Result {
    bool success = false;
    std::shared_ptr<const R> response;
  };
  using RequestFactory = std::function<base::Task<std::shared_ptr<T>>(base::CancelToken)>;
  using Parser = std::function<R(std::string_view)>;
  using QueryFactory = std::function<std::string()>;
  using ResponseHandler = std::function<base::Task<bool>(std::shared_ptr<const R>)>;

  // Shared, since a completion may come after its owner has gone.
  static std::shared_ptr<CorVaneRequest> Create(std::string tag, std::string urlPath,
                                                bool cacheSuccessResult) {
    return std::shared_ptr<CorVaneRequest>(
        new CorVaneRequest(std::move(tag), std::move(urlPath), cacheSuccessResult));
  }

  CorVaneRequest& RequestParam(RequestFactory factory) {
    reqDataFactory = std::move(factory);
    return *this;
  }
  CorVaneRequest& ResponseParser(Parser decoder) {
    parser = std::move(decoder);
    return *this;
  }
  // The query without its "?", made anew at each send.
  CorVaneRequest& QueryString(QueryFactory factory) {
    queryStringFactory = std::move(factory);
    return *this;
  }
  CorVaneRequest& OnResponse(ResponseHandler handler) {
    rspHandler = std::move(handler);
    return *this;
  }

  // The token reaches the request factory only; the wait for the answer is not cancellable. A
  // failure while building or sending reaches the caller that sent; those sharing get a failure.
  base::Task<Result> GetResultAsync(base::CancelToken token = {}) {
    return Run(this->shared_from_this(), std::move(token));
  }

  const std::string tag;
  const std::string urlPath;
  const bool cacheSuccessResult;

 private:
  struct Source {
    base::TaskSource<Result> source;
    base::Task<Result> task = source.GetTask();
  };

  CorVaneRequest(std::string requestTag, std::string path, bool cache)
      : tag(std::move(requestTag)), urlPath(std::move(path)), cacheSuccessResult(cache) {
    parser = [](std::string_view bytes) { return Quenmoor::Corvane::Proto::Parse<R>(bytes); };
  }

  static const std::shared_ptr<IQMLogger>& Logger() {
    static const auto s_logger = QMLogger::GetLogger("CorVaneRequest")->WithPrefixTag("CorVane");
    return s_logger;
  }

  static bool HoldsSuccess(const Source& source) {
    return source.task.IsDone() && source.task.Status() == base::TaskStatus::Succeeded &&
           source.task.Result().success;
  }

  static base::Task<Result> Run(std::shared_ptr<CorVaneRequest> self, base::CancelToken token);
  static base::Task<> Send(std::shared_ptr<CorVaneRequest> self, std::shared_ptr<Source> source,
                           base::CancelToken token);
  void OnRequestFinished(const std::shared_ptr<Source>& source, const net::HttpResponse& response);
  // On a pool thread; a failing handler is logged and counts as a failure.
  static base::Task<> Handle(ResponseHandler handler, std::shared_ptr<const R> response,
                             std::shared_ptr<Source> source);
  void ClearIfStill(const std::shared_ptr<Source>& source) {
    std::lock_guard lock(_lock);
    if (taskCompletionSource == source) taskCompletionSource.reset();
  }

  RequestFactory reqDataFactory;
  Parser parser;
  QueryFactory queryStringFactory;
  ResponseHandler rspHandler;

  std::mutex _lock;
  std::shared_ptr<Source> taskCompletionSource;
};

template <class T, class R>
base::Task<typename CorVaneRequest<T, R>::Result> CorVaneRequest<T, R>::Run(
    std::shared_ptr<CorVaneRequest> self, base::CancelToken token) {
  std::shared_ptr<Source> waited;
  bool own = false;
  {
    std::lock_guard lock(self->_lock);
    auto& current = self->taskCompletionSource;
    if (current && self->cacheSuccessResult && HoldsSuccess(*current)) {
      co_return current->task.Result();
    }
    if (current && !self->cacheSuccessResult && current->task.IsDone()) current.reset();
    if (current) {
      Logger()->Debug("[" + self->tag + "] reuse completion source");
    } else {
      Logger()->Debug("[" + self->tag + "] create completion source");
      current = std::make_shared<Source>();
      own = true;
      Logger()->Debug("[" + self->tag + "] send request...");
    }
    waited = current;
  }
  if (own) {
    std::exception_ptr failure;
    try {
      co_await Send(self, waited, token);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      waited->source.Succeed(Result{});
      self->ClearIfStill(waited);
      std::rethrow_exception(failure);
    }
  }
  Result result = co_await waited->task;
  if (!(self->cacheSuccessResult && result.success)) self->ClearIfStill(waited);
  co_return result;
}

template <class T, class R>
base::Task<> CorVaneRequest<T, R>::Send(std::shared_ptr<CorVaneRequest> self,
                                        std::shared_ptr<Source> source, base::CancelToken token) {
  if (!self->reqDataFactory) throw base::Error(self->tag + " has no request factory");
  const std::shared_ptr<T> message = co_await self->reqDataFactory(token);
  if (!message) throw base::NullError(self->tag + " made no request");
  Logger()->Info([&] {
    return "[" + self->tag + "] send request... " + message->GetTypeName() + ": " +
           Quenmoor::Corvane::Proto::ToJson(*message);
  });
  std::string url = CorVaneCoreConfig::CGI_ROOT() + "/" + self->urlPath;
  if (self->queryStringFactory) url += "?" + self->queryStringFactory();
  Logger()->Debug([&] { return "[" + self->tag + "] url " + QMProtoUtils::MaskAddress(url); });
  std::optional<base::Bytes> body = QMProtoUtils::EncodeMessage(*message);
  if (!body) throw base::Error(self->tag + " could not encode its request");
  net::HttpRequest request{.url = std::move(url), .method = "POST", .body = std::move(*body)};
  co_await *IEnumeratorAwaitExtensions::GetAwaiter(
      std::move(request), [self, source](const net::HttpResponse& response) {
        self->OnRequestFinished(source, response);
      });
  Logger()->Debug("[" + self->tag + "] request sent.");
}

template <class T, class R>
void CorVaneRequest<T, R>::OnRequestFinished(const std::shared_ptr<Source>& source,
                                             const net::HttpResponse& response) {
  if (response.outcome != net::HttpOutcome::Answered) {
    Logger()->Warn(tag + " response is null");
    source->source.Succeed(Result{});
    return;
  }
  // A 304 carries no body, so only a 2xx one goes on to be decoded, even when it is empty.
  if (!QMProtoUtils::IsSuccessStatus(response.status) || response.status == 304) {
    // Joined rather than formatted, so that braces in the server's message stay as they are.
    Logger()->Warn(tag + " failed. status code: " + std::to_string(response.status) +
                   ", msg: " + QMProtoUtils::StatusMessage(response.statusLine));
    source->source.Succeed(Result{});
    return;
  }
  std::shared_ptr<const R> decoded;
  try {
    Logger()->Debug(tag + " response length: " + std::to_string(response.body.size()));
    decoded = std::make_shared<const R>(parser(response.body));
    Logger()->Info(
        [&] { return tag + " response decoded: " + Quenmoor::Corvane::Proto::ToJson(*decoded); });
  } catch (const std::exception& error) {
    Logger()->Warn(error);
    source->source.Succeed(Result{});
    return;
  }
  Handle(rspHandler, std::move(decoded), source);
}

template <class T, class R>
base::Task<> CorVaneRequest<T, R>::Handle(ResponseHandler handler,
                                          std::shared_ptr<const R> response,
                                          std::shared_ptr<Source> source) {
  bool success = false;
  try {
    co_await Awaiters::WaitForBackgroundThread();
    success = handler ? co_await handler(response) : true;
  } catch (const std::exception& error) {
    Logger()->Error(error);
  }
  source->source.Succeed(Result{success, std::move(response)});
}

}  // namespace QuenMoor::CorVane::Core
