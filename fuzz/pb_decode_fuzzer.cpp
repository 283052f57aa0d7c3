// Any bytes as a message of the tests' types, under any options: pb.decode gives a table or raises
// a Lua error, and what it gives encodes; from then on encoding and decoding change nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <lua.hpp>

#include "platform/script/pb/pb.h"

namespace {

constexpr const char* kCheck = R"(
  local pb, kind, bytes = ...
  local types = { "test.Person", "test.Scalars", "test.legacy.Old" }
  local options = { { "enum_as_name", "enum_as_value" },
                    { "int64_as_number", "int64_as_string", "int64_as_hexstring" },
                    { "auto_default_values", "no_default_values", "use_default_values",
                      "use_default_metatable" } }
  pb.option(options[1][kind % 2 + 1])
  pb.option(options[2][math.floor(kind / 2) % 3 + 1])
  pb.option(options[3][math.floor(kind / 6) % 4 + 1])
  local name = types[math.floor(kind / 24) % 3 + 1]
  local ok, message = pcall(pb.decode, name, bytes)
  if not ok then
    assert(type(message) == "string" and message:find("pb.decode: "), message)
    return
  end
  local function same(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then return a == b or (a ~= a and b ~= b) end
    for k, v in pairs(a) do if not same(v, b[k]) then return false end end
    for k in pairs(b) do if rawget(a, k) == nil then return false end end
    return true
  end
  -- An implicit field at its default is not written, so the first round may lose it.
  local once = pb.decode(name, pb.encode(name, message))
  local encoded = pb.encode(name, once)
  local twice = pb.decode(name, encoded)
  assert(same(once, twice), "a message does not decode the same once encoded again")
  assert(#pb.encode(name, twice) == #encoded, "a message does not encode the same again")
)";

// A state of its own for each input: C++ memory that only Lua's points at is out of the leak
// checker's sight, so it is freed before the checker looks.
lua_State* Start() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  script::OpenProtobuf(L);
  lua_getfield(L, -1, "loadfile");
  lua_pushstring(L, PB_MESSAGES);
  lua_call(L, 1, 1);
  if (!lua_toboolean(L, -1)) std::abort();
  lua_pop(L, 1);
  if (luaL_loadstring(L, kCheck)) std::abort();
  lua_insert(L, -2);
  return L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  lua_State* L = Start();
  lua_pushnumber(L, data[0]);
  lua_pushlstring(L, reinterpret_cast<const char*>(data + 1), size - 1);
  if (lua_pcall(L, 3, 0, 0)) {
    std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
    std::abort();
  }
  lua_close(L);
  return 0;
}
