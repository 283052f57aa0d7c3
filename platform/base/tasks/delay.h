// Waiting for real time without holding a thread.
#pragma once

#include "platform/base/tasks/cancellation.h"

namespace base {

// Ends when the clock's uptime has moved on by that much; at once for 0 or less.
Task<> Delay(double seconds, const CancelToken& token = {});

namespace detail {
void FinishDueDelays();
}

}  // namespace base
