// The one way services call the Lua functions that scripts hand them: a missing or released
// function is skipped, a failure inside it is logged and kept in CaughtException instead of
// unwinding into the service, and a function is released only when it is not running. Main thread
// only.
#pragma once

#include <exception>

#include "platform/base/types/value.h"

namespace Framework {

class LuaFunctionHelper {
 public:
  template <class... Ts>
  static void Call(const base::Function& function, const Ts&... arguments) {
    if (!Begin(function)) return;
    try {
      function(arguments...);
    } catch (const std::exception& error) {
      Caught(error);
    }
  }

  // The first result as R; R's empty value when the function is missing or fails, or when its
  // result is no R.
  template <class R, class... Ts>
  static R Invoke(const base::Function& function, const Ts&... arguments) {
    if (!Begin(function)) return R{};
    try {
      return function(arguments...).template As<R>();
    } catch (const std::exception& error) {
      Caught(error);
    }
    return R{};
  }

  // Does nothing while the function is being called, as when a callback releases itself: a later
  // Dispose releases it.
  static void Dispose(const base::Function& function);

  // The failure of the latest Call, Invoke or Dispose, from whichever caller; null when it
  // succeeded or was skipped.
  static std::exception_ptr CaughtException();

 private:
  // Clears the caught failure; false when there is nothing to call.
  static bool Begin(const base::Function& function);
  static void Caught(const std::exception& error);
};

}  // namespace Framework
