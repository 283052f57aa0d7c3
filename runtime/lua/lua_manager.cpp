/*
 * Ties the script loader, the Lua state and the per-frame looper into one component and fixes the
 * order in which they come and go. Waking makes the loader and the state, InitStart then runs the
 * main script and attaches the looper, and Close takes everything down for good. Calls that need a
 * living state go through Lua(), which throws after closing, while the lookups of globals return
 * null instead.
 */
#include "runtime/lua/lua_manager.h"

#include <algorithm>

#include "kq/core/util.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_const.h"

namespace Framework {
namespace {

using namespace base;

bool InAuthoringTool() { return engine::Application::Facts().editor; }

// InitStart may run more than once on one loader, and repeated folders would only lengthen the
// search.
void AddSearchPathOnce(LuaLoader& loader, const std::string& folder) {
  const auto& paths = loader.SearchPaths();
  if (std::find(paths.begin(), paths.end(), folder) == paths.end()) loader.AddSearchPath(folder);
}

}  // namespace

void LuaManager::OnWake() {
  Instance = this;
  _loader = std::make_unique<LuaLoader>();
  // Every class described so far is published as the state is made.
  _state = std::make_unique<script::State>();
  // The callback tests the manager and the loader on each call, so a script asked for after either
  // is gone is simply not found.
  _state->SetLoader([self = Ref<LuaManager>(this)](const std::string& name) {
    return self && self->_loader ? self->_loader->ReadFile(name) : std::nullopt;
  });
  _state->OpenPackagedModules();
  // Engine.Start and its waits run as routines of this component.
  engine::Looper::OpenWaiting(*_state, *this);
}

void LuaManager::OnDestroy() {
  _profiler = nullptr;
  _state.reset();
}

void LuaManager::InitStart() {
  // Called for its check alone: Close drops the loader together with the state, so this throws
  // before _loader is dereferenced below.
  Lua();
  if (!_loader->ReadsFromBundles()) {
    // FindFile takes the first match, so in the authoring tool a script in this folder hides one
    // of the same name in the two below.
    if (InAuthoringTool()) AddSearchPathOnce(*_loader, LuaConst::EditorFolder());
    AddSearchPathOnce(*_loader, LuaConst::ScriptFolder());
    AddSearchPathOnce(*_loader, LuaConst::BindingFolder());
  }
  Debug::Log("*** StartMain DoFile Main.lua");
  StartMain();
  if (!_looper) _looper = Owner().AddComponent<engine::Looper>();
  kq::Util::Notify(kRestartNotice);
}

void LuaManager::RestartMain() {
  Lua();
  Debug::Log("*** Restart DoFile Main.lua");
  StartMain();
  kq::Util::Notify(kRestartNotice);
}

void LuaManager::StartMain() {
  DoFile(std::string(kMainFile));
  CallFunction(std::string(kMainFunction));
}

void LuaManager::AddSearchBundle(const std::string& name, std::shared_ptr<engine::Bundle> bundle) {
  if (_loader) _loader->AddSearchBundle(name, std::move(bundle));
}

void LuaManager::ClearSearchBundle() {
  if (_loader) _loader->ClearSearchBundle();
}

Value LuaManager::DoFile(const std::string& fileName) { return Lua().DoFile(fileName); }

std::optional<std::string> LuaManager::FindFile(const std::string& fileName) const {
  if (!_loader || (fileName.empty() && !InAuthoringTool())) return std::nullopt;
  std::string name = fileName;
  // The suffix goes before the dots become folders: "Common.Main.lua" turns into "Common/Main",
  // not "Common/Main/lua".
  if (name.ends_with(".lua")) name.resize(name.size() - 4);
  return _loader->FindFile(ReplaceAll(name, ".", "/"));
}

Table LuaManager::GetTable(const std::string& name) {
  return _state ? _state->GetTable(name) : nullptr;
}

Function LuaManager::GetFunction(const std::string& name) {
  return _state ? _state->GetFunction(name) : nullptr;
}

void LuaManager::CallFunction(const std::string& name) {
  const Function function = GetFunction(name);
  if (!function) return;
  // Released whether or not the call fails; the failure goes on to the caller.
  struct Releaser {
    const Function& function;
    ~Releaser() { function.Release(); }
  } releaser{function};
  function();
}

Table LuaManager::NewTable() { return Lua().NewTable(); }

void LuaManager::LuaGC() { Lua().CollectGarbage(); }

void LuaManager::Close() {
  // The looper goes first, as it drives the state, and the profiler's table is let go while its
  // state still exists. The loader goes last because the state's callback reads it.
  if (_looper) engine::DestroyNow(Value(_looper));
  _looper = nullptr;
  _profiler = nullptr;
  _state.reset();
  _loader.reset();
}

void LuaManager::CloseAtFrameEnd() {
  if (_closing || !_state) return;
  _closing = true;
  // The listener needs its own id to remove itself, but Add returns the id only once the listener
  // exists. The shared slot is captured first and filled afterwards.
  auto listener = std::make_shared<ListenerId>();
  *listener = engine::OnPhase(engine::Phase::Ended).Add([self = Ref<LuaManager>(this), listener] {
    engine::OnPhase(engine::Phase::Ended).Remove(*listener);
    if (self) self->Close();
  });
}

void LuaManager::AttachProfiler() {
  if (_profiler) return;
  const Table profiler = Lua().Require("profiler").AsTable();
  // Kept before "start" runs, so that DetachProfiler can still stop the module if that call
  // throws.
  _profiler = profiler;
  profiler.GetFunction("start")(profiler);
}

void LuaManager::DetachProfiler() {
  if (!_profiler) return;
  const Table profiler = _profiler;
  // Cleared before the calls, so a failure in "stop" leaves the manager detached and a later
  // attach starts afresh.
  _profiler = nullptr;
  profiler.GetFunction("stop")(profiler);
  profiler.GetFunction("clear")(profiler);
  profiler.Release();
}

script::State& LuaManager::Lua() const {
  if (!_state) throw Error("the Lua state has been closed");
  return *_state;
}

}  // namespace Framework
