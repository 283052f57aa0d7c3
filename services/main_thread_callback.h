// A script's function that other threads may carry along, but that is only called, and let go of,
// on the main thread: the last copy to go sends the release there. Cheap to copy.
#pragma once

#include <memory>

#include "platform/base/tasks/threads.h"
#include "platform/base/types/value.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

class MainThreadCallback {
 public:
  MainThreadCallback() = default;
  explicit MainThreadCallback(const base::Function& function)
      : _function(new base::Function(function), &Release) {}

  explicit operator bool() const { return _function && *_function; }

  // Main thread only: the safe call.
  template <class... Ts>
  void Call(const Ts&... arguments) const {
    if (_function) LuaFunctionHelper::Call(*_function, arguments...);
  }

 private:
  // At once on the main thread, else through its queue. A job that a closed queue drops takes
  // the function with it, on whichever thread that happens, as at the end of the process.
  static void Release(const base::Function* held) {
    if (base::IsMainThread()) return delete held;
    base::PostToMain(
        [owner = std::shared_ptr<const base::Function>(held)]() mutable { owner.reset(); });
  }

  std::shared_ptr<const base::Function> _function;
};

}  // namespace Framework
