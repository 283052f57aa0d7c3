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

State::State() : _machine(std::make_shared<Machine>()) {
  _machine->Support("setPrinter", {[](const std::string& line) { Log::Info(line); }});
  _machine->Support("preload", {"profiler", BuiltInScript("profiler.lua")});
  SetLoader([](const std::string&) { return std::nullopt; });
  for (const Class* type : Types().Classes()) _machine->Support("publish", {type->Name(), type});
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
