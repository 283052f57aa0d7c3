// The Lua side of base::Function and base::Table.
#include "platform/base/system/scope_exit.h"
#include "platform/script/machine.h"

namespace script {
namespace {

// A registry reference. It keeps the Machine's shell, never the Lua state, alive.
class Handle {
 public:
  // The value at index stays where it is: Retain copies it into the registry. That reference keeps
  // it from being collected, so the address taken as its identity cannot pass to another value
  // before Drop.
  Handle(Machine& machine, lua_State* L, int index)
      : _machine(machine.shared_from_this()),
        _identity(lua_topointer(L, index)),
        _reference(machine.Retain(L, index)) {}
  // A copy would release the same reference a second time.
  Handle(const Handle&) = delete;
  virtual ~Handle() { Drop(); }

  // A reference is a slot number in one machine's registry; in another's the same number could
  // name an unrelated value.
  int ReferenceIn(const Machine& machine) const {
    return &machine == _machine.get() ? _reference : LUA_NOREF;
  }

 protected:
  bool IsHeld() const { return _reference != LUA_NOREF && _machine->IsOpen(); }
  // The exchange makes this idempotent: after an explicit Release the destructor finds LUA_NOREF
  // and releases nothing.
  void Drop() {
    if (_reference != LUA_NOREF) _machine->Release(std::exchange(_reference, LUA_NOREF));
    _identity = this;  // Lua may now reuse the address
  }

  std::shared_ptr<Machine> _machine;
  const void* _identity;
  int _reference;
};

class LuaFunction : public Function::Body, public Handle {
 public:
  using Handle::Handle;

  Value Call(Args arguments, List* results) override {
    return _machine->Call(_reference, arguments, results);
  }
  const void* Identity() const override { return _identity; }
  bool IsAlive() const override { return IsHeld(); }
  void Release() override { Drop(); }
};

// Get and Set are protected calls, since a metamethod may fail.
class LuaTable : public Table::Body, public Handle, public std::enable_shared_from_this<LuaTable> {
 public:
  using Handle::Handle;

  Value Get(const Value& key) override { return _machine->Support("get", {Self(), key}); }
  void Set(const Value& key, const Value& value) override {
    _machine->Support("set", {Self(), key, value});
  }

  List Elements() override {
    lua_State* L = PushSelf();
    // Takes the table and whatever lies above it off the stack, also when Read throws.
    ScopeExit pop([L, table = lua_gettop(L)] { lua_settop(L, table - 1); });
    List elements(lua_objlen(L, -1));
    for (size_t i = 0; i < elements.size(); ++i, lua_pop(L, 1)) {
      // Raw access runs no metamethod. Lua counts from 1, so elements[0] comes from slot 1.
      lua_rawgeti(L, -1, static_cast<int>(i) + 1);
      elements[i] = _machine->Read(L, -1);
    }
    return elements;
  }

  std::vector<std::pair<Value, Value>> Pairs() override {
    lua_State* L = PushSelf();
    ScopeExit pop([L, table = lua_gettop(L)] { lua_settop(L, table - 1); });
    std::vector<std::pair<Value, Value>> pairs;
    // lua_next replaces the key on top with the next key and its value, so the body pops the value
    // and leaves the key. Read must not convert that key in place, or the traversal would lose its
    // position.
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
      pairs.emplace_back(_machine->Read(L, -2), _machine->Read(L, -1));
    }
    return pairs;
  }

  const void* Identity() const override { return _identity; }
  bool IsAlive() const override { return IsHeld(); }
  void Release() override { Drop(); }

 private:
  Value Self() { return Table(shared_from_this()); }

  // Leaves the table on the stack; the caller must pop it.
  lua_State* PushSelf() {
    lua_State* L = _machine->Main();
    if (!lua_checkstack(L, 8)) throw base::Error("the Lua stack is full");
    lua_rawgeti(L, LUA_REGISTRYINDEX, _reference);
    return L;
  }
};

}  // namespace

Function MakeFunction(Machine& machine, lua_State* L, int index) {
  return Function(std::make_shared<LuaFunction>(machine, L, index));
}

Table MakeTable(Machine& machine, lua_State* L, int index) {
  return Table(std::make_shared<LuaTable>(machine, L, index));
}

// Expects a table or a function. The void pointer must first become the exact Body type it came
// from; dynamic_cast then crosses to the Handle base, and gives null for a body that is not a Lua
// handle.
int ReferenceOf(const Machine& machine, const Value& value) {
  void* body = ValueAccess::Body(value);
  const Handle* handle = value.Is(Kind::Table)
                             ? dynamic_cast<Handle*>(static_cast<Table::Body*>(body))
                             : dynamic_cast<Handle*>(static_cast<Function::Body*>(body));
  return handle ? handle->ReferenceIn(machine) : LUA_NOREF;
}

}  // namespace script
