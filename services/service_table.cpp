#include "services/service_table.h"

#include "runtime/lua/lua_function_helper.h"

namespace Framework {

bool ServiceTable::Call(const std::string& method, const base::List& arguments) const {
  if (arguments.size() > 3) return false;
  if (!_table) return true;
  const base::Function function = _table.GetFunction(method);
  const base::List& a = arguments;
  switch (a.size()) {
    case 0:
      LuaFunctionHelper::Call(function, _table);
      break;
    case 1:
      LuaFunctionHelper::Call(function, _table, a[0]);
      break;
    case 2:
      LuaFunctionHelper::Call(function, _table, a[0], a[1]);
      break;
    default:
      LuaFunctionHelper::Call(function, _table, a[0], a[1], a[2]);
  }
  return true;
}

// Dropping the handle lets go of the table; the scripts may still hold it elsewhere.
void ServiceTable::Release() { _table = nullptr; }

}  // namespace Framework
