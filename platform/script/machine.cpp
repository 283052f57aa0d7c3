/*
 * Runs a Lua state and carries values across its stack in both directions. Call pushes the
 * arguments with Push, runs the function under lua_pcall and turns the results back with Read;
 * Support does the same for a function of support.lua. Class tables, metatables and proxies are
 * built on first need and found again through registry references. Whatever must not happen while
 * Lua code runs, such as closing the state, freeing references or destroying buried values, waits
 * until the outermost Call leaves.
 */
#include "platform/script/machine.h"

#include "platform/base/system/embedded_file.h"
#include "platform/base/system/scope_exit.h"

namespace script {

std::span<const EmbeddedFile> BuiltInScripts();

namespace {

// Lua counts only its own stack; calls that pass through C++ must stop before that one is full.
constexpr int kMaxDepth = 100;
constexpr int kForeignType = 10;  // LuaJIT's cdata
// Up to 2^53 a double holds every integer exactly; 2^53 + 1 would already round to 2^53.
constexpr int64_t kLargestExact = int64_t{1} << 53;

// The message handler of Call: turns the error into a table of message and traceback. It has to
// happen here, because the failed frames are gone once lua_pcall returns. When __tostring supplies
// the text, luaL_callmeta has already pushed it, so neither branch pushes anything.
int AddTraceback(lua_State* L) {
  lua_createtable(L, 2, 0);
  if (!lua_isstring(L, 1) && !luaL_callmeta(L, 1, "__tostring")) {
    lua_pushfstring(L, "(an error of type %s)", luaL_typename(L, 1));
  } else if (lua_isstring(L, 1)) {
    lua_pushvalue(L, 1);
  }
  lua_rawseti(L, -2, 1);
  luaL_traceback(L, L, nullptr, 1);
  lua_rawseti(L, -2, 2);
  return 1;
}

// Expects the error on top of the stack, either as AddTraceback's table or as a plain value where
// no handler ran, and leaves the stack for the caller to restore.
[[noreturn]] void ThrowError(lua_State* L) {
  auto text = [L] { return std::string(lua_isstring(L, -1) ? lua_tostring(L, -1) : "error"); };
  if (!lua_istable(L, -1)) throw Error(text(), "");
  lua_rawgeti(L, -1, 1);
  const std::string message = text();
  lua_rawgeti(L, -2, 2);
  throw Error(message, text());
}

// The 8 extra slots cover the fixed pushes of the calling method. Nested lists and maps reserve
// again at each level.
void Reserve(lua_State* L, size_t slots) {
  if (!lua_checkstack(L, static_cast<int>(slots) + 8)) throw base::Error("the Lua stack is full");
}

}  // namespace

std::string_view BuiltInScript(std::string_view name) {
  for (const EmbeddedFile& file : BuiltInScripts()) {
    if (file.path == name) return file.bytes;
  }
  return {};
}

Machine::Machine() : _main(luaL_newstate()) {
  lua_State* L = _main;
  if (!L) throw base::Error("no memory for a Lua state");
  luaL_openlibs(L);
  lua_pushcfunction(L, AddTraceback);
  _traceback = luaL_ref(L, LUA_REGISTRYINDEX);

  const std::string_view source = BuiltInScript("support.lua");
  // Loading and running both leave their error message on top when they fail.
  if (luaL_loadbuffer(L, source.data(), source.size(), "@[support]") || lua_pcall(L, 0, 1, 0)) {
    ThrowError(L);
  }
  // luaL_ref pops what it stores, so the proxies table goes first and the support table beneath it
  // second.
  lua_getfield(L, -1, "proxies");
  _proxies = luaL_ref(L, LUA_REGISTRYINDEX);
  _support = luaL_ref(L, LUA_REGISTRYINDEX);
}

Machine::~Machine() { Close(); }

// Inside a call this only marks the machine closed; the outermost Call comes back here when it
// leaves. _main is null before lua_close starts, so finalizers run by it no longer find the state,
// and what they bury is cleared afterwards.
void Machine::Close() {
  _open = false;
  if (_depth > 0 || !_main) return;
  lua_close(std::exchange(_main, nullptr));
  _buried.clear();
}

// Leaves exactly one value on the stack.
void Machine::Push(lua_State* L, const Value& value) {
  switch (value.GetKind()) {
    case Kind::Null:
      return lua_pushnil(L);
    case Kind::Bool:
      return lua_pushboolean(L, Converter<bool>::From(value));
    case Kind::Int64:
    case Kind::UInt64:
      // 9007199254740992 (2^53) still goes as a plain number; 9007199254740993 becomes 64-bit
      // cdata, whose eight bytes are overwritten in place below.
      if (!value.Fits<int64_t>() || value.As<int64_t>() > kLargestExact ||
          value.As<int64_t>() < -kLargestExact) {
        const uint64_t bits = Converter<uint64_t>::From(value);
        Reserve(L, 0);
        lua_rawgeti(L, LUA_REGISTRYINDEX, _support);
        lua_getfield(L, -1, value.Is(Kind::Int64) ? "int64" : "uint64");
        lua_remove(L, -2);
        lua_call(L, 0, 1);
        std::memcpy(const_cast<void*>(lua_topointer(L, -1)), &bits, sizeof bits);
        return;
      }
      [[fallthrough]];
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Double:
      return lua_pushnumber(L, Converter<double>::From(value));
    case Kind::Text:
    case Kind::Bytes:
      return lua_pushlstring(L, value.AsString().data(), value.AsString().size());
    case Kind::List: {
      Reserve(L, 0);
      lua_createtable(L, static_cast<int>(value.AsList().size()), 0);
      int index = 0;
      for (const Value& element : value.AsList()) {
        Push(L, element);
        // Lists start at 1 in Lua. A null element leaves a hole: {5, null, 7} fills slots 1 and 3.
        lua_rawseti(L, -2, ++index);
      }
      return;
    }
    case Kind::Map:
      Reserve(L, 0);
      lua_createtable(L, 0, static_cast<int>(value.AsMap().size()));
      for (const auto& [key, element] : value.AsMap()) {
        lua_pushlstring(L, key.data(), key.size());
        Push(L, element);
        // Assigning nil stores nothing, so a key with a null value is absent from the table.
        lua_rawset(L, -3);
      }
      return;
    case Kind::Class:
      PushClassPart(L, "classTable", *value.GetClass(), _classes[value.GetClass()].table);
      // Lets Read recognise the table by address. The registry reference keeps it alive, so the
      // address stays valid as a key.
      _classTables[lua_topointer(L, -1)] = value.GetClass();
      return;
    case Kind::Table:
      // A handle that was released or belongs to another machine has no reference here and arrives
      // as nil.
      return lua_rawgeti(L, LUA_REGISTRYINDEX, ReferenceOf(*this, value));
    case Kind::Function:
      // A Lua function of this machine goes back as itself; one from elsewhere is wrapped like a
      // C++ function.
      if (const int reference = ReferenceOf(*this, value); reference != LUA_NOREF) {
        return lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
      }
      if (!value.As<Function>()) return lua_pushnil(L);
      [[fallthrough]];
    case Kind::Record:
    case Kind::Object:
      return PushProxy(L, value);
  }
}

void Machine::PushProxy(lua_State* L, const Value& value) {
  Reserve(L, 0);
  // A proxy holds what its identity points at, so no address is reused while it is in the table.
  void* identity = value.Is(Kind::Record) ? nullptr : const_cast<void*>(value.Identity());
  auto setMetatable = [&] {
    const Class& type = value.GetClass() ? *value.GetClass() : ClassOf<Object>();
    PushClassPart(L, "metatable", type, _classes[&type].metatable);
    lua_setmetatable(L, -2);
  };
  // The same object or function gets the proxy it already has, which keeps equality in Lua
  // meaningful. Records have no identity here and get a new proxy each time.
  if (identity) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, _proxies);
    lua_pushlightuserdata(L, identity);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
      lua_remove(L, -2);
      if (value.GetObject()) setMetatable();  // its handles may have passed to another class
      return;
    }
    lua_pop(L, 1);
  }
  new (lua_newuserdata(L, sizeof(Proxy))) Proxy{&kProxyMark, value};
  setMetatable();
  // Must replace the proxy with a single value, since the indices below count on the proxies table
  // lying directly under it.
  if (value.Is(Kind::Function)) PushNativeFunction(*this, L);
  if (!identity) return;
  lua_pushlightuserdata(L, identity);
  lua_pushvalue(L, -2);
  lua_rawset(L, -4);
  lua_remove(L, -2);
}

// Builds the part on first use and stores its reference through the parameter. That points into
// _classes, whose elements stay in place when the map grows.
void Machine::PushClassPart(lua_State* L, const char* part, const Class& type, int& reference) {
  if (reference == LUA_NOREF) {
    Reserve(L, 0);
    lua_rawgeti(L, LUA_REGISTRYINDEX, _support);
    lua_getfield(L, -1, part);
    if (part == std::string_view("classTable")) {
      PushClassShell(*this, L, type);
    } else {
      PushMembers(*this, L, type, false);
    }
    lua_call(L, 1, 1);
    reference = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
}

// Leaves the stack as it found it, so index may be relative to the top.
Value Machine::Read(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(L, index);
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return std::string_view(text, size);
    }
    case LUA_TTABLE:
      if (auto type = _classTables.find(lua_topointer(L, index)); type != _classTables.end()) {
        return type->second;
      }
      return MakeTable(*this, L, index);
    case LUA_TFUNCTION: {
      // A wrapped C++ function carries its proxy as the second upvalue, so it comes back as the
      // original value instead of a handle. The function still holds the proxy after the pop.
      const bool captures = lua_iscfunction(L, index) && lua_getupvalue(L, index, 2);
      const Value* native = captures ? ProxyAt(L, -1) : nullptr;
      lua_pop(L, captures);
      return native && native->Is(Kind::Function) ? *native : Value(MakeFunction(*this, L, index));
    }
    case kForeignType:
      return ReadForeign(L, index);
    default:
      if (const Value* value = ProxyAt(L, index)) return *value;
      if (lua_islightuserdata(L, index) && !lua_touserdata(L, index)) return {};  // cjson.null
      throw TypeError(std::string("a ") + luaL_typename(L, index) + " cannot be passed");
  }
}

Value Machine::ReadForeign(lua_State* L, int index) {
  Reserve(L, 0);
  // Copied first, because the pushes that follow would shift a relative index.
  lua_pushvalue(L, index);
  const void* data = lua_topointer(L, -1);
  lua_rawgeti(L, LUA_REGISTRYINDEX, _support);
  lua_getfield(L, -1, "signOf");
  lua_pushvalue(L, -3);
  lua_call(L, 1, 1);
  const lua_Integer sign = lua_tointeger(L, -1);
  lua_pop(L, 3);
  if (sign == 0) throw TypeError("only 64-bit integers can be passed as cdata");
  return sign < 0 ? Value(*static_cast<const int64_t*>(data))
                  : Value(*static_cast<const uint64_t*>(data));
}

Value Machine::Call(int reference, Args arguments, List* results) {
  if (!_open) throw NullError("the Lua state is closed");
  if (_depth >= kMaxDepth) throw base::Error("calls between Lua and C++ are nested too deeply");
  // The script may drop the last owner of the machine; this outlives the scope exit below, which
  // still uses it.
  const auto keepAlive = shared_from_this();
  lua_State* L = _main;
  const int top = lua_gettop(L);
  ++_depth;
  ScopeExit leave([&] {
    lua_settop(L, top);
    if (--_depth == 0) _open ? Tidy() : Close();
  });

  Reserve(L, arguments.size());
  lua_rawgeti(L, LUA_REGISTRYINDEX, _traceback);
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
  for (const Value& argument : arguments) Push(L, argument);
  // With top = 0 and two arguments, the handler is at 1, the function at 2 and the arguments at 3
  // and 4. Results replace the function and arguments, so they start at top + 2.
  if (lua_pcall(L, static_cast<int>(arguments.size()), LUA_MULTRET, top + 1)) ThrowError(L);
  Reserve(L, 0);
  for (int index = top + 2; results && index <= lua_gettop(L); ++index) {
    results->push_back(Read(L, index));
  }
  // Without results this index lies past the top, which Read takes as null.
  return Read(L, top + 2);
}

Value Machine::Support(const char* name, std::initializer_list<Value> arguments, List* results) {
  if (!_open) throw NullError("the Lua state is closed");
  const auto keepAlive = shared_from_this();
  Reserve(_main, 0);
  lua_rawgeti(_main, LUA_REGISTRYINDEX, _support);
  lua_getfield(_main, -1, name);
  // Call wants a reference, so the function gets a temporary one.
  const int function = Retain(_main, -1);
  lua_pop(_main, 2);
  ScopeExit release([&] { Release(function); });
  return Call(function, {arguments.begin(), arguments.size()}, results);
}

void Machine::PushClosure(lua_State* L, lua_CFunction function, const void* data,
                          const DirectCall& direct) {
  // The deque never moves its elements, so the address stays good for as long as the machine
  // lives.
  lua_pushlightuserdata(L, &_closures.emplace_back(Closure{this, data, direct}));
  lua_pushcclosure(L, function, 1);
}

int Machine::Retain(lua_State* L, int index) {
  lua_pushvalue(L, index);
  const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
  std::lock_guard lock(_mutex);
  ++_references;
  return reference;
}

// Only queues the reference: luaL_unref changes the Lua state, which another thread may be using.
// Tidy does the rest.
void Machine::Release(int reference) {
  std::lock_guard lock(_mutex);
  --_references;
  _released.push_back(reference);
}

int Machine::ReferenceCount() {
  std::lock_guard lock(_mutex);
  return _references;
}

void Machine::Tidy() {
  // Destructors run before the lock is taken, since they may release handles and the mutex is not
  // recursive. What they bury meanwhile goes into the emptied list for the next Tidy.
  std::exchange(_buried, {}).clear();
  std::lock_guard lock(_mutex);
  // One of those destructors may have closed the machine.
  if (!_main) return;
  for (const int reference : _released) luaL_unref(_main, LUA_REGISTRYINDEX, reference);
  _released.clear();
}

}  // namespace script
