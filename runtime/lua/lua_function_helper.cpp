#include "runtime/lua/lua_function_helper.h"

#include "platform/base/system/global.h"
#include "runtime/host/debug.h"

namespace Framework {
namespace {

struct CaughtState {
  std::exception_ptr failure;
};

std::exception_ptr& Failure() { return base::Global<CaughtState>().failure; }

}  // namespace

bool LuaFunctionHelper::Begin(const base::Function& function) {
  Failure() = nullptr;
  return static_cast<bool>(function);
}

void LuaFunctionHelper::Caught(const std::exception& error) {
  Failure() = std::current_exception();
  Debug::LogException(error);
}

void LuaFunctionHelper::Dispose(const base::Function& function) {
  if (!Begin(function) || function.IsBeingCalled()) return;
  try {
    function.Release();
  } catch (const std::exception& error) {
    Caught(error);
  }
}

std::exception_ptr LuaFunctionHelper::CaughtException() { return Failure(); }

}  // namespace Framework
