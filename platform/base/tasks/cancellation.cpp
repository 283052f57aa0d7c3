/*
 * Ties a task to a token through a callback on each side.
 */
#include "platform/base/tasks/cancellation.h"

namespace base {

void CancelToken::Link(const AnyTask& task) const {
  if (!_signal) return;
  const auto id = _signal->OnDone([token = *this, task] {
    // The signal also ends when its last source is dropped, which must not cancel the task.
    if (token.IsCancelled()) task.Cancel();
  });
  // Keeps a long-lived token from collecting callbacks of ended tasks.
  task.OnDone([signal = *_signal, id] { signal.RemoveCallback(id); });
}

CancelToken CancelSource::Token() const {
  CancelToken token;
  token._signal = _signal.GetTask();
  return token;
}

}  // namespace base
