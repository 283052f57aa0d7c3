// The SDK's awaitables. In a task coroutine:
//
//   co_await Awaiters::WaitForMainThread();        // the next frame, on the main thread
//   co_await Awaiters::WaitForBackgroundThread();  // a pool thread, always by a hop
//   co_await Awaiters::Seconds(2);                 // game time, then on the main thread
//   co_await IEnumeratorAwaitExtensions::GetAwaiter(request);  // a web request, done or failed
#pragma once

#include <memory>

#include "corvane/core/async/simple_coroutine_awaiter.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/web/web_request.h"
#include "platform/net/http_client.h"

namespace QuenMoor::CorVane::Core {

// Runs engine waits, routines and web requests as routines on the update proxy, and completes an
// awaiter on the main thread in the first step after they have ended.
class IEnumeratorAwaitExtensions {
 public:
  static std::shared_ptr<SimpleCoroutineAwaiter<>> GetAwaiter(const engine::Wait& wait);
  // Completes with the routine's failure, if it had one.
  static std::shared_ptr<SimpleCoroutineAwaiter<>> GetAwaiter(engine::Routine routine);
  // Sends the request unless it was sent; completes however it ends, errors included, so the
  // awaiting code reads the request's state.
  static std::shared_ptr<SimpleCoroutineAwaiter<std::shared_ptr<engine::WebRequest>>> GetAwaiter(
      std::shared_ptr<engine::WebRequest> request);

  // Sends the request through the HTTP client, with the SDK's time-outs where it sets none, and
  // completes with the response however the exchange ends. `onComplete` runs on the main thread
  // before the awaiting code resumes; a failure it throws completes the awaiter with it.
  static constexpr double kConnectTimeoutSeconds = 20;
  static constexpr double kTimeoutSeconds = 60;
  using HttpCallback = std::function<void(const net::HttpResponse&)>;
  static std::shared_ptr<SimpleCoroutineAwaiter<net::HttpResponse>> GetAwaiter(
      net::HttpRequest request, HttpCallback onComplete = nullptr);
};

// An engine wait instruction that SDK code awaits.
struct WaitInstruction {
  engine::Wait wait;
  auto operator co_await() const {
    return IEnumeratorAwaitExtensions::GetAwaiter(wait)->AsTask().ResumeAtOnceOn(true);
  }
};

// Resumed by the engine in the next frame.
struct WaitForUpdate : WaitInstruction {
  WaitForUpdate() : WaitInstruction{engine::NextFrame()} {}
};

struct WaitForBackgroundThread {
  auto operator co_await() const { return base::SwitchToPool(); }
};

class Awaiters {
 public:
  static const WaitForUpdate& NextFrame() { return Shared().s_waitForUpdate; }
  static const WaitForUpdate& WaitForMainThread() { return Shared().s_waitForUpdate; }
  static const Core::WaitForBackgroundThread& WaitForBackgroundThread() {
    return Shared().s_waitForBackgroundThread;
  }
  // Game time, scaled as the frame clock is.
  static WaitInstruction Seconds(float seconds) { return {engine::Seconds(seconds)}; }

  static const WaitInstruction& FixedUpdate() { return Shared().s_waitForFixedUpdate; }
  static const WaitInstruction& EndOfFrame() { return Shared().s_waitForEndOfFrame; }
  static WaitInstruction SecondsRealtime(float seconds) {
    return {engine::UnscaledSeconds(seconds)};
  }
  static WaitInstruction Until(std::function<bool()> predicate) {
    return {engine::Until(std::move(predicate))};
  }
  static WaitInstruction While(std::function<bool()> predicate) {
    return {engine::Until([predicate = std::move(predicate)] { return !predicate(); })};
  }

 private:
  struct Instances {
    WaitForUpdate s_waitForUpdate;
    WaitInstruction s_waitForFixedUpdate{engine::NextFixedStep()};
    WaitInstruction s_waitForEndOfFrame{engine::EndOfFrame()};
    Core::WaitForBackgroundThread s_waitForBackgroundThread;
  };
  static const Instances& Shared() {
    static const Instances instances;
    return instances;
  }
};

}  // namespace QuenMoor::CorVane::Core
