// The owner of the one Lua state: it makes the state with its native modules and every described
// class when it wakes, starts the scripts with "Common/Main" and their `Main`, gives them their
// frames, and lets other services reach Lua's globals. Main thread only.
//
// The boot's use of it, in order: wake it (AddComponent), let the asset manager hand it each Lua
// bundle (AddSearchBundle), then InitStart(). Later: CallFunction("DestroyGame"), restart the
// services (which clears the bundles), add the bundles again, RestartMain().
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/scene/looper.h"
#include "platform/script/state.h"
#include "runtime/host/framework_component.h"
#include "runtime/lua/lua_loader.h"

namespace engine {
class Bundle;
}

namespace Framework {

class LuaManager : public FrameworkComponent {
 public:
  static inline base::Ref<LuaManager> Instance;

  static constexpr std::string_view kMainFile = "Common/Main";
  static constexpr std::string_view kMainFunction = "Main";
  static constexpr std::string_view kRestartNotice = "ni_lua_re_start";

  // Runs "Common/Main" and `Main`, attaches the looper and tells kq. A script error leaves at
  // once, with the looper not attached.
  void InitStart();
  // The same on the living state, without a second looper.
  void RestartMain();

  void AddSearchBundle(const std::string& name, std::shared_ptr<engine::Bundle> bundle);
  void ClearSearchBundle();
  // The scripts' restart: the bundles are handed over again afterwards.
  void Restart() override { ClearSearchBundle(); }

  // Throws an Error for a script that fails or that no bundle holds.
  base::Value DoFile(const std::string& fileName);
  // Null for an empty name outside the authoring tool; else the search folders' file of the name
  // with its dots as folders.
  std::optional<std::string> FindFile(const std::string& fileName) const;
  // Null, with a warning in the log, for a missing global; also once the state has closed.
  base::Table GetTable(const std::string& name);
  base::Function GetFunction(const std::string& name);
  // Calls a global function without arguments, and does nothing more when there is none. Its
  // failure reaches the caller.
  void CallFunction(const std::string& name);
  base::Table NewTable();
  void LuaGC();

  // Ends the looper and the state; nothing reopens them.
  void Close();
  // What scripts call as Close: it takes effect at the end of the frame, since a script is
  // running on the state at the moment.
  void CloseAtFrameEnd();
  bool IsClosed() const { return !_state; }

  // Counts calls and time of every Lua function from now on; a second attach does nothing.
  void AttachProfiler();
  // Stops counting and forgets the samples.
  void DetachProfiler();
  // The profiler module while attached; null otherwise.
  const base::Table& Profiler() const { return _profiler; }

  // Null once closed.
  script::State* State() const { return _state.get(); }
  LuaLoader* Loader() const { return _loader.get(); }

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  script::State& Lua() const;
  void StartMain();

  std::unique_ptr<LuaLoader> _loader;
  std::unique_ptr<script::State> _state;
  base::Ref<engine::Looper> _looper;
  base::Table _profiler;
  bool _closing = false;
};

}  // namespace Framework
