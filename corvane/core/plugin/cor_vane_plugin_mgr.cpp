/*
 * Holds the plugin list and the flags that say how far the plugins' lifecycle has got.
 * InitializePlugins and StartUpPlugins each take effect once, in that order; a start-up asked for
 * too early is remembered until StartUpPluginsIfRequested is called. Take is the shared end of
 * both AddPlugin forms and brings a late plugin up to the stage the flags show. Destroy then
 * empties the list.
 */
#include "corvane/core/plugin/cor_vane_plugin_mgr.h"

#include "corvane/core/log/qm_logger.h"
#include "platform/base/types/class.h"
#include "platform/base/types/value.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<CorVanePluginMgr>()->WithPrefixTag("CorVane");
  return s_logger;
}

bool IsPluginClass(const base::Class* type) { return type && type->IsA(base::ClassOf<QMPlugin>()); }

}  // namespace

CorVanePluginMgr::CorVanePluginMgr(std::weak_ptr<CorVaneContext> context)
    : ctx(std::move(context)) {}

CorVanePluginMgr::Plugin CorVanePluginMgr::AddPlugin(const base::Class* type) {
  if (!IsPluginClass(type)) return nullptr;
  // A plugin of a derived class also counts as found, so no new one is made then.
  if (auto found = GetPlugin(type)) return found;
  const base::Value made = type->Create();
  // Creation may yield a value that holds no plugin pointer; the caller then gets null and the
  // list is unchanged.
  if (!made.Fits<Plugin>()) return nullptr;
  auto plugin = made.As<Plugin>();
  if (!plugin) return nullptr;
  return Take(std::move(plugin));
}

CorVanePluginMgr::Plugin CorVanePluginMgr::Take(Plugin made) {
  bool initialize = false, startUp = false;
  const QMPlugin& plugin = *made;
  const std::string name = QMLogger::SimpleName(typeid(plugin));
  {
    std::lock_guard lock(_lock);
    // Another thread may have added one of the class since the caller looked.
    for (const Plugin& present : Plugins) {
      const QMPlugin& presentPlugin = *present;
      // Compares exact run-time classes, unlike GetPlugin, which accepts derived ones. On a match
      // the new object is dropped without any hook having run on it.
      if (typeid(presentPlugin) == typeid(plugin)) return present;
    }
    // Context and logger are set before the plugin enters the list, so another thread that finds
    // it there sees both.
    made->_ctx = ctx;
    made->_logger = QMLogger::GetLogger(name)->WithPrefixTag("CorVane");
    Plugins.push_back(made);
    // The flags are copied under the lock and the hooks run after its release: std::mutex is not
    // recursive, and a hook that called back into the manager would otherwise block itself.
    initialize = _isPluginInitialized;
    startUp = _isStartUpDone;
  }
  Logger()->Event("Add plugin " + name);
  if (initialize) made->Initialize();
  if (initialize && startUp) made->OnStartUp();
  return made;
}

CorVanePluginMgr::Plugin CorVanePluginMgr::GetPlugin(const base::Class* type) const {
  if (!IsPluginClass(type)) return nullptr;
  std::lock_guard lock(_lock);
  for (const Plugin& plugin : Plugins) {
    if (plugin->GetClass().IsA(*type)) return plugin;
  }
  return nullptr;
}

std::vector<CorVanePluginMgr::Plugin> CorVanePluginMgr::GetPlugins() const {
  std::lock_guard lock(_lock);
  return Plugins;
}

CorVanePluginMgr::Plugin CorVanePluginMgr::PluginAt(size_t index) const {
  std::lock_guard lock(_lock);
  return index < Plugins.size() ? Plugins[index] : nullptr;
}

void CorVanePluginMgr::ForEachPluginDo(const std::function<void(QMPlugin&)>& action) const {
  // Walks a copy, so a hook may add plugins; those are not visited in this pass. Only
  // std::exception is caught, and anything else ends the walk and reaches the caller.
  for (const Plugin& plugin : GetPlugins()) {
    try {
      action(*plugin);
    } catch (const std::exception& error) {
      Logger()->Error(error);
    }
  }
}

base::Task<> CorVanePluginMgr::ForEachPluginDoAsync(
    std::function<base::Task<>(Plugin)> function) const {
  // The list is read afresh before each step, so a plugin added meanwhile has its turn.
  for (size_t index = 0;; ++index) {
    // An index stays usable when the list shrinks: if three plugins become one while index 1 runs,
    // index 2 gives null and the walk ends.
    const Plugin plugin = PluginAt(index);
    if (!plugin) break;
    // Declared outside the try block so that the handler can still read the task's status.
    base::Task<> hook;
    try {
      hook = function(plugin);
      co_await hook;
    } catch (const base::Cancelled& error) {
      // The whole walk was cancelled, unless it was the plugin's own task that ended so.
      if (hook.Status() != base::TaskStatus::Cancelled) throw;
      Logger()->Error(error);
    } catch (const std::exception& error) {
      Logger()->Error(error);
    }
  }
}

void CorVanePluginMgr::InitializePlugins() {
  {
    std::lock_guard lock(_lock);
    if (_isPluginInitialized) {
      Logger()->Debug("Plugins already initialized");
      return;
    }
    _isPluginInitialized = true;
  }
  ForEachPluginDo([](QMPlugin& plugin) { plugin.Initialize(); });
  Logger()->Debug("All Plugin initialized");
}

void CorVanePluginMgr::StartUpPlugins() {
  {
    std::lock_guard lock(_lock);
    if (_isStartUpDone) {
      Logger()->Debug("StartUpPlugins already done");
      return;
    }
    if (!_isPluginInitialized) {
      Logger()->Debug("Plugin not initialized. Set isStartUpRequested to true");
      // InitializePlugins does not act on this request itself; its caller follows up with
      // StartUpPluginsIfRequested.
      _isStartUpRequested = true;
      return;
    }
    // Set before the hooks run, so that a plugin added by one of them starts by itself.
    _isStartUpRequested = false;
    _isStartUpDone = true;
  }
  ForEachPluginDo([](QMPlugin& plugin) { plugin.OnStartUp(); });
  Logger()->Debug("StartUpPlugins done");
}

void CorVanePluginMgr::StartUpPluginsIfRequested() {
  // The getter has released the lock by the time StartUpPlugins takes it again.
  if (isStartUpRequested()) StartUpPlugins();
}

void CorVanePluginMgr::Destroy() {
  Logger()->Debug("Destroy");
  // The lock is taken anew for each plugin, so a Destroy hook may use the manager, and a plugin it
  // adds is destroyed as well. Plugins added as A, B, C go as C, B, A.
  for (;;) {
    Plugin last;
    {
      std::lock_guard lock(_lock);
      if (Plugins.empty()) break;
      last = std::move(Plugins.back());
      Plugins.pop_back();
    }
    try {
      last->Destroy();
    } catch (const std::exception& error) {
      Logger()->Error(error);
    }
  }
}

bool CorVanePluginMgr::isPluginInitialized() const {
  std::lock_guard lock(_lock);
  return _isPluginInitialized;
}

bool CorVanePluginMgr::isStartUpRequested() const {
  std::lock_guard lock(_lock);
  return _isStartUpRequested;
}

bool CorVanePluginMgr::isStartUpDone() const {
  std::lock_guard lock(_lock);
  return _isStartUpDone;
}

}  // namespace QuenMoor::CorVane::Core
