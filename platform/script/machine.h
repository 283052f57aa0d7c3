// The inside of a State: the crossings between values and the Lua stack. For this layer and for
// native modules only.
#pragma once

#include <deque>
#include <lua.hpp>
#include <mutex>

#include "platform/script/state.h"

namespace script {

class Machine;

// A method with one overload, no defaults and a few parameters that take live objects of one
// class, numbers or booleans, as members.cpp calls it without the general machinery.
struct DirectCall {
  enum class Slot : uint8_t { Object, Number, Bool };
  static constexpr int kMost = 4;

  const Callable* overload = nullptr;  // null when the member cannot be called so
  int count = 0;
  Slot slots[kMost] = {};
  const Class* classes[kMost] = {};  // of the Object slots
  // For an object and a number: the overload's Signature::setNumber, if it has one, and whether
  // the call gives the object back. Copied here to spare the call two loads.
  void (*setNumber)(const Callable& callable, Object& self, double number) = nullptr;
  bool returnsReceiver = false;
};

// What the first upvalue of this layer's C functions points at. One upvalue, not two, because
// reading one is a good part of the cost of a call.
struct Closure {
  Machine* machine;
  const void* data;
  DirectCall direct;
};

// The userdata that stands for an object or a record in Lua.
struct Proxy {
  const void* mark;  // tells it from another module's userdata
  Value value;
};
inline constexpr char kProxyMark = 0;

class Machine : public std::enable_shared_from_this<Machine> {
 public:
  Machine();
  ~Machine();

  void Close();
  bool IsOpen() const { return _open; }

  void Push(lua_State* L, const Value& value);
  Value Read(lua_State* L, int index);
  // The value inside the proxy of an object or a record; null for anything else. Inline, since
  // it is on the path of every call.
  static Value* ProxyAt(lua_State* L, int index) {
    auto* proxy = static_cast<Proxy*>(lua_touserdata(L, index));
    if (!proxy || lua_objlen(L, index) != sizeof(Proxy)) return nullptr;
    return proxy->mark == &kProxyMark ? &proxy->value : nullptr;
  }

  // Calls the function behind a registry reference. Lua's errors become Errors here, and only here.
  Value Call(int reference, Args arguments, List* results = nullptr);
  // The same for a function of support.lua.
  Value Support(const char* name, std::initializer_list<Value> arguments, List* results = nullptr);

  // The body of a C function, given the machine and, if it takes it, the closure. C++ exceptions
  // become Lua errors here, and only here.
  template <class Body>
  static int Enter(lua_State* L, Body body) {
    const auto& closure = *static_cast<const Closure*>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
      if constexpr (std::is_invocable_v<Body, Machine&, const Closure&>) {
        return body(*closure.machine, closure);
      } else {
        return body(*closure.machine);
      }
    } catch (const std::exception& error) {
      PushError(L, error);
    }
    return RaiseError(L);
  }
  // The two halves of turning an exception into a Lua error: the text, where the script made the
  // call, pushed inside the handler, and the error raised once it has been left.
  static void PushError(lua_State* L, const std::exception& error) {
    luaL_where(L, 1);
    lua_pushstring(L, error.what());
  }
  static int RaiseError(lua_State* L) {
    lua_concat(L, 2);
    return lua_error(L);
  }
  // A function for Enter whose closure holds `data` and `direct`.
  void PushClosure(lua_State* L, lua_CFunction function, const void* data,
                   const DirectCall& direct = {});
  // Pushes the upvalue of a function for Enter that needs no data.
  void PushPlainClosure(lua_State* L) { lua_pushlightuserdata(L, &_plain); }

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
  Closure _plain{this, nullptr, {}};
  std::deque<Closure> _closures;  // which never move

  std::mutex _mutex;
  std::vector<int> _released;
  int _references = 0;
};

// Handles to the function or table at `index`, and the reference behind one (or LUA_NOREF).
Function MakeFunction(Machine& machine, lua_State* L, int index);
Table MakeTable(Machine& machine, lua_State* L, int index);
int ReferenceOf(const Machine& machine, const Value& value);

// Pushes what support.lua builds a metatable, or a class table once it is used, from.
void PushMembers(Machine& machine, lua_State* L, const Class& type, bool statics);
// Pushes what support.lua builds a class table from: its name, its enumerators, and `load`, which
// gives the rest as PushMembers does.
void PushClassShell(Machine& machine, lua_State* L, const Class& type);
// Pushes a C++ function for scripts to call.
void PushNativeFunction(Machine& machine, lua_State* L);

std::string_view BuiltInScript(std::string_view name);

}  // namespace script
