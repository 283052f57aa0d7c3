/*
 * Turns engine waits, routines and web or HTTP requests into awaiters for task coroutines. Each
 * GetAwaiter makes an awaiter, returns it, and has the main thread start a routine on the update
 * proxy that completes it. The routine and the caller share ownership, so neither has to outlive
 * the other. From another thread the start itself waits in the dispatch queue for the proxy's
 * update.
 */
#include "corvane/core/async/awaiters.h"

#include "corvane/core/async/async_utils.h"
#include "platform/engine/device/application.h"

namespace QuenMoor::CorVane::Core {
namespace {

template <class T>
using AwaiterPointer = std::shared_ptr<SimpleCoroutineAwaiter<T>>;

// Without a proxy the awaiter is completed with an error, so the awaiting coroutine resumes with a
// failure instead of waiting for a routine that never started. Once there is a quit code, no new
// proxy is made.
template <class T>
void StartOnProxy(engine::Routine routine, const AwaiterPointer<T>& awaiter) {
  // The boot installs the dispatch before the first scene; a routine started on the main thread
  // before that installs it itself rather than fail.
  if (!AsyncUtils::UpdateProxy() && !engine::Application::QuitCode()) AsyncUtils::Install();
  if (const auto proxy = AsyncUtils::UpdateProxy()) {
    proxy->StartRoutine(std::move(routine));
    return;
  }
  const auto error =
      std::make_exception_ptr(base::Error("the SDK's main-thread dispatch is not installed"));
  // A void awaiter takes only the error; the others take a result first, so T must be
  // default-constructible.
  if constexpr (std::is_void_v<T>) {
    awaiter->Complete(error);
  } else {
    awaiter->Complete(T(), error);
  }
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first suspension.
engine::Routine WaitThen(engine::Wait wait, AwaiterPointer<void> awaiter) {
  co_await wait;
  awaiter->Complete(nullptr);
}

engine::Routine RunThen(engine::Routine routine, AwaiterPointer<void> awaiter) {
  // Stays null on success, which the awaiter receives as no error. Completing after the try block
  // keeps an exception from Complete itself from being taken for the routine's.
  std::exception_ptr failure;
  try {
    co_await routine;
  } catch (...) {
    failure = std::current_exception();
  }
  awaiter->Complete(failure);
}

engine::Routine FinishThen(std::shared_ptr<engine::WebRequest> request,
                           AwaiterPointer<std::shared_ptr<engine::WebRequest>> awaiter) {
  std::exception_ptr failure;
  try {
    // A request that was already sent is only watched. If Send throws, the loop below is skipped
    // and the awaiter completes at once with the request and the failure.
    if (!request->IsSent()) request->Send();
  } catch (...) {
    failure = std::current_exception();
  }
  while (!failure && !request->IsDone()) co_await engine::NextFrame();
  awaiter->Complete(request, failure);
}

engine::Routine ExchangeThen(net::HttpRequest request,
                             IEnumeratorAwaitExtensions::HttpCallback onComplete,
                             AwaiterPointer<net::HttpResponse> awaiter) {
  const auto response = net::Fetch(std::move(request));
  co_await engine::Until([response] { return response.IsDone(); });
  std::exception_ptr failure;
  try {
    // The result is read only after IsDone; if the callback throws, the response is still passed
    // on beside the failure.
    if (onComplete) onComplete(response.Result());
  } catch (...) {
    failure = std::current_exception();
  }
  awaiter->Complete(response.Result(), failure);
}

}  // namespace

AwaiterPointer<void> IEnumeratorAwaitExtensions::GetAwaiter(const engine::Wait& wait) {
  auto awaiter = std::make_shared<SimpleCoroutineAwaiter<>>();
  AsyncUtils::RunOnMainThread(
      [wait, awaiter] { StartOnProxy<void>(WaitThen(wait, awaiter), awaiter); });
  return awaiter;
}

AwaiterPointer<void> IEnumeratorAwaitExtensions::GetAwaiter(engine::Routine routine) {
  auto awaiter = std::make_shared<SimpleCoroutineAwaiter<>>();
  AsyncUtils::RunOnMainThread([routine = std::move(routine), awaiter] {
    StartOnProxy<void>(RunThen(routine, awaiter), awaiter);
  });
  return awaiter;
}

AwaiterPointer<std::shared_ptr<engine::WebRequest>> IEnumeratorAwaitExtensions::GetAwaiter(
    std::shared_ptr<engine::WebRequest> request) {
  auto awaiter = std::make_shared<SimpleCoroutineAwaiter<std::shared_ptr<engine::WebRequest>>>();
  AsyncUtils::RunOnMainThread([request = std::move(request), awaiter] {
    StartOnProxy(FinishThen(request, awaiter), awaiter);
  });
  return awaiter;
}

AwaiterPointer<net::HttpResponse> IEnumeratorAwaitExtensions::GetAwaiter(net::HttpRequest request,
                                                                         HttpCallback onComplete) {
  // Zero or less counts as unset: a timeout of 0 becomes 60, while a connectTimeout of 5 stays 5.
  if (request.connectTimeout <= 0) request.connectTimeout = kConnectTimeoutSeconds;
  if (request.timeout <= 0) request.timeout = kTimeoutSeconds;
  auto awaiter = std::make_shared<SimpleCoroutineAwaiter<net::HttpResponse>>();
  // Mutable, so that the request and the callback can be moved out of the closure, which therefore
  // serves for one run only.
  AsyncUtils::RunOnMainThread(
      [request = std::move(request), onComplete = std::move(onComplete), awaiter]() mutable {
        StartOnProxy(ExchangeThen(std::move(request), std::move(onComplete), awaiter), awaiter);
      });
  return awaiter;
}

}  // namespace QuenMoor::CorVane::Core
