// The state of the scripts' protobuf module in one Lua state, and its encoder and decoder, which
// go between Lua tables and the wire format without any message object in between.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/script/pb/schema.h"

struct lua_State;

namespace script::pb {

enum class Int64As { Number, String, HexString };
enum class Defaults { Auto, None, Use, Metatable };

struct Options {
  bool enumAsName = true;
  Int64As int64 = Int64As::Number;
  Defaults defaults = Defaults::Auto;
  bool encodeDefaults = false;
};

// A message that does not fit its type, either way. The module raises it as a Lua error.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Module {
  Schema schema;
  Options options;
  // Registry references: LuaJIT's int64_t and uint64_t types and ffi.istype, then the caches of
  // defaults tables and default metatables by message, which a new schema or option empties.
  int int64Type = -1;
  int uint64Type = -1;
  int isType = -1;
  int defaultsCache = -1;
  int metatableCache = -1;
  std::string buffer;  // reused by each encode

  // Empties the caches that depend on the schema and the options.
  void ResetCaches(lua_State* L);
};

// Pushes the message decoded from `bytes`: into the table at `into` when it is not 0, else a new
// one.
void Decode(lua_State* L, Module& module, const MessageInfo& message, std::string_view bytes,
            int into);
// Appends the encoding of the table at `table` to module.buffer.
void Encode(lua_State* L, Module& module, const MessageInfo& message, int table);

// The shared table of the defaults of a message's single fields.
void PushDefaults(lua_State* L, Module& module, const MessageInfo& message);
// A field's declared default, or nil when none was declared.
void PushDeclaredDefault(lua_State* L, Module& module, const FieldInfo& field);

}  // namespace script::pb
