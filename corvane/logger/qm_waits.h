// The frame-based waits of the log loops, cancellable, resuming on a pool thread.
#pragma once

#include <vector>

#include "corvane/core/async/awaiters.h"
#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::Logger {

// Ends with Cancelled as soon as the token is, else after the engine wait.
inline base::Task<> WaitOnPool(engine::Wait wait, base::CancelToken token) {
  token.ThrowIfCancelled();
  const base::Task<> waited = Core::IEnumeratorAwaitExtensions::GetAwaiter(wait)->AsTask();
  co_await token.Attach(waited).ResumeOn(false);
}

inline base::Task<> NextFrameOnPool(base::CancelToken token) {
  return WaitOnPool(engine::NextFrame(), std::move(token));
}

inline base::Task<> SecondsOnPool(double seconds, base::CancelToken token) {
  return WaitOnPool(engine::Seconds(seconds), std::move(token));
}

// The first of the tasks to end, however it ends, on a pool thread.
inline base::Task<size_t> FirstOnPool(std::vector<base::AnyTask> tasks) {
  co_return co_await base::WhenAny(std::move(tasks)).ResumeOn(false);
}

}  // namespace QuenMoor::CorVane::Logger
