// The functions of the scripts' protobuf module. Only the load functions answer a failure with
// their results; every other one raises it.
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

#include <lua.hpp>

#include "platform/script/pb/codec.h"
#include "platform/script/pb/pb.h"

namespace script {

namespace {

using namespace pb;

// Each function of the module is a closure whose first upvalue is the Module userdata;
// OpenProtobuf puts it there, and Types and Fields pass it on to their iterators. A new function
// must be registered the same way, because the pointer is used here without a check.
Module& ModuleOf(lua_State* L) {
  return *static_cast<Module*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Raises what `body` throws as a Lua error with the caller's position, once its C++ frames are
// gone.
template <typename Body>
int Guard(lua_State* L, const char* name, Body body) {
  // Filled inside the handler and used after it, since the exception object does not outlive the
  // handler.
  std::string error;
  try {
    // A Lua error raised by a luaL_check call inside the body is not a std::exception, so it does
    // not get the prefix added below.
    return body(ModuleOf(L));
  } catch (const std::exception& e) {
    error = std::string("pb.") + name + ": " + e.what();
  }
  // Level 1 is the function that called into the module, so the script sees text such as
  // "ui.lua:12: pb.encode: message type 'a.B' does not exist". lua_error does not return; its
  // result only satisfies the signature.
  luaL_where(L, 1);
  lua_pushlstring(L, error.data(), error.size());
  lua_concat(L, 2);
  return lua_error(L);
}

// The view points into Lua's own string, zero bytes included, so it holds only while that string
// stays on the stack or is otherwise reachable. A number passes too: Lua converts it to a string
// in its stack slot.
std::string_view CheckText(lua_State* L, int index) {
  size_t size = 0;
  const char* text = luaL_checklstring(L, index, &size);
  return {text, size};
}

// Reports an unknown name by throwing, so it has to be called under Guard. The reference leads
// into the schema and is good until Schema::Clear.
const MessageInfo& CheckMessage(lua_State* L, Module& module, int index) {
  const std::string_view name = CheckText(L, index);
  const MessageInfo* message = module.schema.FindMessage(name);
  if (!message) throw CodecError("message type '" + std::string(name) + "' does not exist");
  return *message;
}

// Returns success and a position, plus the error text on failure. The position counts from 1 as
// Lua strings do: an offset of 0 becomes 1, and after a complete load of 200 bytes the script gets
// 201, one past the end.
int PushLoadResult(lua_State* L, const LoadResult& result) {
  lua_pushboolean(L, result.ok);
  lua_pushnumber(L, static_cast<double>(result.offset + 1));
  if (result.ok) return 2;
  lua_pushlstring(L, result.error.data(), result.error.size());
  return 3;
}

int Load(lua_State* L) {
  const std::string_view bytes = CheckText(L, 1);
  Module& module = ModuleOf(L);
  const LoadResult result = module.schema.Load(bytes);
  return PushLoadResult(L, result);
}

// A file that cannot be opened or read answers like a bad descriptor set, with false, position 1
// and a message, so scripts handle both in one way. The unique_ptr closes the file on every
// return.
int LoadFile(lua_State* L) {
  const std::string path(CheckText(L, 1));
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return PushLoadResult(L, {false, 0, "cannot open " + path});
  std::string bytes;
  char chunk[16384];
  // fread gives 0 both at the end and on an error, which is why ferror is asked after the loop.
  while (const size_t size = std::fread(chunk, 1, sizeof chunk, file.get())) {
    bytes.append(chunk, size);
  }
  // A folder opens but does not read.
  if (std::ferror(file.get())) return PushLoadResult(L, {false, 0, "cannot read " + path});
  return PushLoadResult(L, ModuleOf(L).schema.Load(bytes));
}

int Encode(lua_State* L) {
  return Guard(L, "encode", [L](Module& module) {
    const MessageInfo& message = CheckMessage(L, module, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    // An encode that raised halfway leaves its partial bytes in the buffer, so it is emptied
    // before use rather than after.
    module.buffer.clear();
    pb::Encode(L, module, message, 2);
    lua_pushlstring(L, module.buffer.data(), module.buffer.size());
    // clear() keeps the capacity, so one huge message would hold its memory for the life of the
    // Lua state. Above 1 MiB the swap gives the memory back; smaller buffers stay for the next
    // call. Lua has its own copy of the bytes by now.
    if (module.buffer.capacity() > (1 << 20)) std::string().swap(module.buffer);
    return 1;
  });
}

int Decode(lua_State* L) {
  return Guard(L, "decode", [L](Module& module) {
    const MessageInfo& message = CheckMessage(L, module, 1);
    size_t size = 0;
    const char* bytes = luaL_optlstring(L, 2, "", &size);
    // A third argument is the table to fill. Stack index 0 is never a valid one, so it can tell
    // pb::Decode that there is no such table.
    const bool into = !lua_isnoneornil(L, 3);
    if (into) luaL_checktype(L, 3, LUA_TTABLE);
    pb::Decode(L, module, message, std::string_view(bytes, size), into ? 3 : 0);
    return 1;
  });
}

// Without a name every type goes; with one, only the lookup of that name does, and messages with
// fields of the type keep working.
int Clear(lua_State* L) {
  Module& module = ModuleOf(L);
  if (lua_isnoneornil(L, 1)) {
    module.schema.Clear();
  } else {
    module.schema.Hide(CheckText(L, 1));
  }
  // The caches are kept by message, so after a full clear they would hold entries for messages
  // that no longer exist.
  module.ResetCaches(L);
  return 0;
}

// Two upper-case hexadecimal digits a byte, separated by spaces, of the bytes from i to j (as
// string.sub counts them).
int ToHex(lua_State* L) {
  const std::string_view bytes = CheckText(L, 1);
  const auto size = static_cast<lua_Integer>(bytes.size());
  lua_Integer first = luaL_optinteger(L, 2, 1);
  lua_Integer last = luaL_optinteger(L, 3, -1);
  // Negative positions count from the end: with 4 bytes, -2 becomes 3 and -1 becomes 4, so the
  // last two are shown. The clamps then keep the loop within the bytes, and a range that ends
  // before it starts gives an empty text.
  if (first < 0) first += size + 1;
  if (last < 0) last += size + 1;
  if (first < 1) first = 1;
  if (last > size) last = size;
  std::string text;
  for (lua_Integer i = first; i <= last; ++i) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<uint8_t>(bytes[static_cast<size_t>(i - 1)]);
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// Translates both ways: a number gives the value's name, a name gives its number, and an unknown
// one of either gives nil. Only an unknown enum type is an error.
int Enum(lua_State* L) {
  return Guard(L, "enum", [L](Module& module) {
    const std::string_view name = CheckText(L, 1);
    const EnumInfo* type = module.schema.FindEnum(name);
    if (!type) throw CodecError("enum type '" + std::string(name) + "' does not exist");
    // The exact Lua type is tested because lua_isnumber would also accept a string such as "5",
    // which here is looked up as a name.
    if (lua_type(L, 2) == LUA_TNUMBER) {
      const std::string* value = type->NameOf(static_cast<int32_t>(lua_tointeger(L, 2)));
      // lua_tointeger drops the fraction, so 1.5 would find the name of 1; comparing the number
      // with its integer form turns that into nil.
      if (value && lua_tonumber(L, 2) == static_cast<lua_Number>(lua_tointeger(L, 2))) {
        lua_pushlstring(L, value->data(), value->size());
      } else {
        lua_pushnil(L);
      }
      return 1;
    }
    const auto it = type->byName.find(std::string(CheckText(L, 2)));
    if (it == type->byName.end()) {
      lua_pushnil(L);
    } else {
      lua_pushnumber(L, it->second);
    }
    return 1;
  });
}

int DefaultsOf(lua_State* L) {
  return Guard(L, "defaults", [L](Module& module) {
    PushDefaults(L, module, CheckMessage(L, module, 1));
    return 1;
  });
}

// Pushes the full name with its leading dot, the last part of the name, and the kind. The entry
// must have one of its pointers set, as the enum branch does not check.
int PushType(lua_State* L, const Schema::Entry& entry) {
  if (entry.message) {
    lua_pushlstring(L, entry.message->fullName.data(), entry.message->fullName.size());
    lua_pushlstring(L, entry.message->baseName.data(), entry.message->baseName.size());
    lua_pushstring(L, entry.message->mapEntry ? "map" : "message");
  } else {
    lua_pushlstring(L, entry.enumType->fullName.data(), entry.enumType->fullName.size());
    lua_pushlstring(L, entry.enumType->baseName.data(), entry.enumType->baseName.size());
    lua_pushstring(L, "enum");
  }
  return 3;
}

// Looks in both indexes; a name found in neither gives an entry with two null pointers, which
// callers test for.
Schema::Entry FindType(const Schema& schema, std::string_view name) {
  return {schema.FindMessage(name), schema.FindEnum(name)};
}

int TypeOf(lua_State* L) {
  const Schema::Entry entry = FindType(ModuleOf(L).schema, CheckText(L, 1));
  if (!entry.message && !entry.enumType) {
    lua_pushnil(L);
    return 1;
  }
  return PushType(L, entry);
}

// Upvalues: the module, the full names of the types, the index of the next.
int NextType(lua_State* L) {
  const auto index = lua_tointeger(L, lua_upvalueindex(3));
  for (lua_Integer i = index;; ++i) {
    lua_rawgeti(L, lua_upvalueindex(2), static_cast<int>(i));
    if (lua_isnil(L, -1)) return 1;
    size_t size = 0;
    const char* name = lua_tolstring(L, -1, &size);
    // The name is popped only after the lookup, as the view points into the Lua string.
    const Schema::Entry entry = FindType(ModuleOf(L).schema, std::string_view(name, size));
    lua_pop(L, 1);
    if (!entry.message && !entry.enumType) continue;  // cleared since
    // Stored past the entry just found, so names skipped on the way are not tried again.
    lua_pushinteger(L, i + 1);
    lua_replace(L, lua_upvalueindex(3));
    return PushType(L, entry);
  }
}

// Takes a snapshot of the names as a Lua array and returns an iterator over it. Types loaded
// during the loop do not appear in it.
int Types(lua_State* L) {
  const std::vector<Schema::Entry> entries = ModuleOf(L).schema.Types();
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_createtable(L, static_cast<int>(entries.size()), 0);
  int index = 0;
  for (const Schema::Entry& entry : entries) {
    const std::string& name = entry.message ? entry.message->fullName : entry.enumType->fullName;
    lua_pushlstring(L, name.data(), name.size());
    lua_rawseti(L, -2, ++index);
  }
  lua_pushinteger(L, 1);
  lua_pushcclosure(L, NextType, 3);
  return 1;
}

// Name, number, type, declared default, "optional", "repeated" or "packed", and the oneof.
int PushField(lua_State* L, Module& module, const MessageInfo& message, const FieldInfo& field) {
  lua_pushlstring(L, field.name.data(), field.name.size());
  lua_pushnumber(L, field.number);
  lua_pushlstring(L, field.typeName.data(), field.typeName.size());
  // Pushes one value in either case, nil when no default was declared, which keeps the count of
  // results at six.
  PushDeclaredDefault(L, module, field);
  lua_pushstring(L, !field.repeated ? "optional" : field.packed ? "packed" : "repeated");
  if (field.oneof >= 0) {
    const std::string& oneof = message.oneofs[static_cast<size_t>(field.oneof)];
    lua_pushlstring(L, oneof.data(), oneof.size());
  } else {
    lua_pushnil(L);
  }
  return 6;
}

int Field(lua_State* L) {
  return Guard(L, "field", [L](Module& module) {
    const MessageInfo& message = CheckMessage(L, module, 1);
    // As in Enum, only a real number is taken as a field number; a string of digits is looked up
    // as a name.
    const FieldInfo* field = lua_type(L, 2) == LUA_TNUMBER
                                 ? message.Find(static_cast<int32_t>(lua_tointeger(L, 2)))
                                 : message.Find(CheckText(L, 2));
    if (!field) {
      lua_pushnil(L);
      return 1;
    }
    return PushField(L, module, message, *field);
  });
}

// Upvalues: the module, the message's name, the index of the next field.
int NextField(lua_State* L) {
  Module& module = ModuleOf(L);
  const MessageInfo* message = module.schema.FindMessage(lua_tostring(L, lua_upvalueindex(2)));
  const auto index = static_cast<size_t>(lua_tointeger(L, lua_upvalueindex(3)));
  if (!message || index >= message->declared.size()) {
    lua_pushnil(L);
    return 1;
  }
  // The index is advanced before the results are pushed, so that lua_replace takes the new index
  // off the top of the stack.
  lua_pushinteger(L, static_cast<lua_Integer>(index + 1));
  lua_replace(L, lua_upvalueindex(3));
  return PushField(L, module, *message, *message->declared[index]);
}

int Fields(lua_State* L) {
  return Guard(L, "fields", [L](Module& module) {
    const MessageInfo& message = CheckMessage(L, module, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushlstring(L, message.fullName.data(), message.fullName.size());
    // Starts at 0, unlike the index in Types, because it counts into a C++ vector and not a Lua
    // array.
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, NextField, 3);
    return 1;
  });
}

// Each option and what it sets; of each group, the first is the default.
struct Choice {
  const char* name;
  void (*apply)(Options&);
};
constexpr Choice kChoices[] = {
    {"enum_as_name", [](Options& o) { o.enumAsName = true; }},
    {"enum_as_value", [](Options& o) { o.enumAsName = false; }},
    {"int64_as_number", [](Options& o) { o.int64 = Int64As::Number; }},
    {"int64_as_string", [](Options& o) { o.int64 = Int64As::String; }},
    {"int64_as_hexstring", [](Options& o) { o.int64 = Int64As::HexString; }},
    {"auto_default_values", [](Options& o) { o.defaults = Defaults::Auto; }},
    {"no_default_values", [](Options& o) { o.defaults = Defaults::None; }},
    {"use_default_values", [](Options& o) { o.defaults = Defaults::Use; }},
    {"use_default_metatable", [](Options& o) { o.defaults = Defaults::Metatable; }},
    {"no_encode_default_values", [](Options& o) { o.encodeDefaults = false; }},
    {"encode_default_values", [](Options& o) { o.encodeDefaults = true; }},
};

// Sets one member of the options and leaves the others as they are. An unknown name throws before
// anything has changed.
int Option(lua_State* L) {
  return Guard(L, "option", [L](Module& module) {
    const std::string_view name = CheckText(L, 1);
    for (const Choice& choice : kChoices) {
      if (name != choice.name) continue;
      choice.apply(module.options);
      // Cached defaults were built under the old options, so they are dropped with each change.
      module.ResetCaches(L);
      return 0;
    }
    throw CodecError("unknown option '" + std::string(name) + "'");
  });
}

// Lua frees the userdata's memory itself, so only the destructor is run here and not delete.
int Collect(lua_State* L) {
  static_cast<Module*>(lua_touserdata(L, 1))->~Module();
  return 0;
}

// A reference to what `ffi.<function>(argument)` gives, or to ffi.<function> itself.
int FfiReference(lua_State* L, const char* function, const char* argument) {
  lua_getfield(L, -1, function);
  if (argument) {
    lua_pushstring(L, argument);
    lua_call(L, 1, 1);
  }
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

int OpenProtobuf(lua_State* L) {
  // The Module lives inside the userdata, and the closures below keep it alive through their
  // upvalue. The metatable with __gc is set only after construction, so Collect does not meet raw
  // memory.
  auto* module = new (lua_newuserdata(L, sizeof(Module))) Module;
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, Collect);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  const int self = lua_gettop(L);

  lua_getglobal(L, "require");
  lua_pushstring(L, "ffi");
  lua_call(L, 1, 1);
  module->int64Type = FfiReference(L, "typeof", "int64_t");
  module->uint64Type = FfiReference(L, "typeof", "uint64_t");
  module->isType = FfiReference(L, "istype", nullptr);
  lua_pop(L, 1);
  // Until this call both cache references are still -1, so it comes before any function can be
  // called.
  module->ResetCaches(L);

  static constexpr luaL_Reg kFunctions[] = {
      {"load", Load},     {"loadfile", LoadFile}, {"encode", Encode}, {"decode", Decode},
      {"clear", Clear},   {"tohex", ToHex},       {"enum", Enum},     {"defaults", DefaultsOf},
      {"type", TypeOf},   {"types", Types},       {"field", Field},   {"fields", Fields},
      {"option", Option},
  };
  lua_createtable(L, 0, static_cast<int>(std::size(kFunctions)));
  for (const luaL_Reg& function : kFunctions) {
    lua_pushvalue(L, self);
    lua_pushcclosure(L, function.func, 1);
    lua_setfield(L, -2, function.name);
  }
  return 1;
}

}  // namespace script
