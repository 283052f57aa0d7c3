// The inside of a State: the crossings between values and the Lua stack. For this layer and for
// native modules only.
#pragma once

#include <lua.hpp>
#include <mutex>

#include "platform/script/state.h"

namespace script {

class Machine : public std::enable_shared_from_this<Machine> {
 public:
  Machine();
  ~Machine();

  void Close();
  bool IsOpen() const { return _open; }

  void Push(lua_State* L, const Value& value);
  Value Read(lua_State* L, int index);
  // The value inside the proxy of an object or a record; null for anything else.
  static Value* ProxyAt(lua_State* L, int index);

  // Calls the function behind a registry reference. Lua's errors become Errors here, and only here.
  Value Call(int reference, Args arguments, List* results = nullptr);
  // The same for a function of support.lua.
  Value Support(const char* name, std::initializer_list<Value> arguments, List* results = nullptr);

  // The body of a C function. C++ exceptions become Lua errors here, and only here.
  template <class Body>
  static int Enter(lua_State* L, Body body) {
    auto& machine = *static_cast<Machine*>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
      return body(machine);
    } catch (const std::exception& error) {
      luaL_where(L, 1);
      lua_pushstring(L, error.what());
    }
    lua_concat(L, 2);
    return lua_error(L);
  }
  // A function for Enter, with `data` as its second upvalue.
  void PushClosure(lua_State* L, lua_CFunction function, const void* data);

  int Retain(lua_State* L, int index);
  void Release(int reference);  // on any thread
  int ReferenceCount();

  // What the collector frees is kept until no Lua code is under way: a destructor may do anything.
  void Bury(Value value) { _buried.push_back(std::move(value)); }

  lua_State* Main() const { return _main; }

 private:
  void PushProxy(lua_State* L, const Value& value);
  void PushClassPart(lua_State* L, const char* part, const Class& type, int& reference);
  Value ReadForeign(lua_State* L, int index);
  void Tidy();

  struct ClassReferences {
    int table = LUA_NOREF;
    int metatable = LUA_NOREF;
  };

  lua_State* _main = nullptr;
  bool _open = true;
  int _depth = 0;
  int _support = LUA_NOREF;
  int _traceback = LUA_NOREF;
  int _proxies = LUA_NOREF;
  std::unordered_map<const Class*, ClassReferences> _classes;
  std::unordered_map<const void*, const Class*> _classTables;
  std::vector<Value> _buried;

  std::mutex _mutex;
  std::vector<int> _released;
  int _references = 0;
};

// Handles to the function or table at `index`, and the reference behind one (or LUA_NOREF).
Function MakeFunction(Machine& machine, lua_State* L, int index);
Table MakeTable(Machine& machine, lua_State* L, int index);
int ReferenceOf(const Machine& machine, const Value& value);

// Pushes what support.lua builds a class table or a metatable from.
void PushMembers(Machine& machine, lua_State* L, const Class& type, bool statics);
// Pushes a C++ function for scripts to call.
void PushNativeFunction(Machine& machine, lua_State* L);

std::string_view BuiltInScript(std::string_view name);

}  // namespace script
