#include "platform/script/state.h"

#include "platform/base/system/log.h"
#include "platform/base/types/registry.h"
#include "platform/script/machine.h"
#include "platform/script/pb/pb.h"

extern "C" {
int luaopen_lpeg(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace script {
namespace {

// Stores the table of each class of `classes` under its dotted name, making the tables of the
// names before the last where they are missing. What its inner classes put there before is kept.
int Publish(lua_State* L) {
  return Machine::Enter(L, [L](Machine& machine, const Closure& closure) {
    for (const Class* type : *static_cast<const std::vector<const Class*>*>(closure.data)) {
      luaL_checkstack(L, 8, "publishing classes");
      const std::string& name = type->Name();
      lua_pushvalue(L, LUA_GLOBALSINDEX);  // the scope
      size_t start = 0;
      for (size_t dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1) {
        lua_pushlstring(L, name.data() + start, dot - start);
        lua_pushvalue(L, -1);
        lua_rawget(L, -3);  // scope, part, scope[part]
        if (lua_isnil(L, -1)) {
          lua_pop(L, 1);
          lua_newtable(L);
          lua_pushvalue(L, -2);
          lua_pushvalue(L, -2);
          lua_rawset(L, -5);
        } else if (!lua_istable(L, -1)) {
          throw base::Error("class " + name + ": " + name.substr(0, dot) + " is not a table");
        }
        lua_replace(L, -3);  // its table is the scope now
        lua_pop(L, 1);
      }
      lua_pushlstring(L, name.data() + start, name.size() - start);
      machine.Push(L, type);  // scope, last, class table
      lua_pushvalue(L, -2);
      lua_rawget(L, -4);
      if (lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2)) {  // class table, earlier table, key, inner
          lua_pushvalue(L, -2);
          lua_insert(L, -2);
          lua_rawset(L, -5);
        }
      }
      lua_pop(L, 1);
      lua_rawset(L, -3);
      lua_pop(L, 1);
    }
    return 0;
  });
}

}  // namespace

State::State() : _machine(std::make_shared<Machine>()) {
  _machine->Support("setPrinter", {[](const std::string& line) { Log::Info(line); }});
  _machine->Support("preload", {"profiler", BuiltInScript("profiler.lua")});
  SetLoader([](const std::string&) { return std::nullopt; });
  lua_State* L = _machine->Main();
  _machine->PushClosure(L, Publish, &Types().Classes());
  const Function publish = MakeFunction(*_machine, L, -1);
  lua_pop(L, 1);
  publish.Call({});
  // A host that describes no engine type still gets Engine.IsNull.
  Value engine = Globals().Get("Engine");
  if (engine.IsNull()) Globals().Set("Engine", engine = NewTable());
  engine.AsTable().Set("IsNull",
                       [](const Value& value) { return value.IsNull() || value.IsDestroyed(); });
}

State::~State() { _machine->Close(); }

void State::SetLoader(Loader loader) {
  _machine->Support("setLoader", {Function(std::move(loader))});
}

void State::OpenModule(const std::string& name, Opener opener) {
  lua_State* L = _machine->Main();
  lua_pushcfunction(L, opener);
  const Function open = MakeFunction(*_machine, L, -1);
  lua_pop(L, 1);
  _machine->Support("openModule", {name, open});
}

void State::OpenPackagedModules() {
  OpenModule("pb", OpenProtobuf);
  OpenModule("lpeg", luaopen_lpeg);
  OpenModule("socket.core", luaopen_socket_core);
  OpenModule("cjson", luaopen_cjson);
  OpenModule("cjson.safe", luaopen_cjson_safe);
}

Value State::DoString(std::string_view source, const std::string& name) {
  return _machine->Support("doString", {source, name});
}

Value State::DoFile(const std::string& name) { return _machine->Support("doFile", {name}); }
Value State::Require(const std::string& module) { return _machine->Support("require", {module}); }
Table State::Globals() { return _machine->Support("globals", {}).AsTable(); }
Table State::NewTable() { return _machine->Support("newTable", {}).AsTable(); }

Function State::GetFunction(const std::string& name) {
  return GetGlobal(name, Kind::Function, "function").As<Function>();
}

Table State::GetTable(const std::string& name) {
  return GetGlobal(name, Kind::Table, "table").As<Table>();
}

Value State::GetGlobal(const std::string& name, Kind kind, const char* what) {
  Value value = _machine->Support("lookUp", {name});
  if (value.Is(kind)) return value;
  Log::Warning(std::string("Lua has no ") + what + " '" + name + "'");
  return {};
}

void State::CollectGarbage() {
  _machine->Support("globals", {});  // any call ends by handing released references back to Lua
  _machine->Support("collect", {});
}

int State::ReferenceCount() const { return _machine->ReferenceCount(); }

}  // namespace script
