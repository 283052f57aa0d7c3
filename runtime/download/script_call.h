// Calls into a script's callback from the services that report back to scripts: a callback that is
// missing or released is skipped, and a failure inside it is logged rather than thrown into the
// routine that reported, which must go on with its own clean-up.
#pragma once

#include "platform/base/types/value.h"
#include "runtime/host/debug.h"

namespace Framework {

template <class... Ts>
void CallScript(const base::Function& callback, const Ts&... arguments) {
  if (!callback) return;
  try {
    callback(arguments...);
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
}

}  // namespace Framework
