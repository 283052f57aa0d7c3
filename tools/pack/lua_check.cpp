#include "tools/pack/lua_check.h"

#include <lua.hpp>

#include <memory>
#include <regex>

#include "tools/pack/pack_error.h"

namespace pack {

void CheckLua(const std::string& file, const std::string& code) {
  // The state has the standard libraries open, as the client's has. LuaJIT's lexer opens its FFI
  // on demand for 64-bit and imaginary literals, and a state without any library open is left
  // broken by that once enough of them have been read: closing it crashes.
  const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
  if (!state) throw PackError(file, 1, "no memory to compile the script");
  lua_State* L = state.get();
  luaL_openlibs(L);
  if (!luaL_loadbuffer(L, code.data(), code.size(), ("@" + file).c_str())) return;
  const char* said = lua_tostring(L, -1);
  const std::string message = said ? said : "the script does not compile";
  // LuaJIT says "file:line: what".
  std::smatch parts;
  static const std::regex kWhere(":(\\d+): (.*)");
  if (std::regex_search(message, parts, kWhere)) {
    throw PackError(file, std::stoi(parts[1]), parts[2]);
  }
  throw PackError(file, 1, message);
}

}  // namespace pack
