// A Lua state in which every described class is visible. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/types/value.h"

struct lua_State;

namespace script {

using namespace base;

class Machine;

// A failure inside Lua, with its traceback.
class Error : public TracedError {
 public:
  using TracedError::TracedError;
};

class State {
 public:
  // Gives the source of a script named like "Common/Main", or nothing.
  using Loader = std::function<std::optional<Bytes>(const std::string& name)>;
  using Opener = int (*)(lua_State*);

  State();
  State(const State&) = delete;
  // Every Function and Table of this state tests false afterwards. When a script is running, Lua's
  // memory goes once that call has returned.
  ~State();

  // Serves `require`, `dofile` and DoFile.
  void SetLoader(Loader loader);
  // Makes a native module available to `require`.
  void OpenModule(const std::string& name, Opener opener);
  // "pb", "lpeg", "socket.core", "cjson" and "cjson.safe". "bit" is always there.
  void OpenPackagedModules();

  // These throw an Error, and give the script's first result.
  Value DoString(std::string_view source, const std::string& name = "chunk");
  Value DoFile(const std::string& name);
  Value Require(const std::string& module);

  Table Globals();
  Table NewTable();
  // The name may be dotted. A miss is logged as a warning and gives null.
  Function GetFunction(const std::string& name);
  Table GetTable(const std::string& name);

  void CollectGarbage();
  // How many of its functions and tables C++ holds.
  int ReferenceCount() const;

 private:
  Value GetGlobal(const std::string& name, Kind kind, const char* what);

  std::shared_ptr<Machine> _machine;
};

}  // namespace script
