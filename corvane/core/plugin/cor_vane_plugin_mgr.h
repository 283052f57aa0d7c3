// The SDK's plugins, in the order they were added: their lifecycle (initialise, start up,
// destroy), and a hook run on each one, either at once with every call guarded or one plugin after
// another as tasks.
//
// The list is read and changed from several threads (the response hooks run on the pool while the
// main thread adds plugins or destroys them), so every read and change takes the lock, and no hook
// ever runs under it: a hook holds its plugin by shared ownership until it has ended, even when the
// plugin has meanwhile left the list.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "corvane/core/plugin/qm_plugin.h"

namespace base {
class Class;
}

namespace QuenMoor::CorVane::Core {

class CorVanePluginMgr : public base::Object {
 public:
  using Plugin = std::shared_ptr<QMPlugin>;

  explicit CorVanePluginMgr(std::weak_ptr<CorVaneContext> ctx);

  // The plugin of that class already added, or a new one. A new one is initialised and started at
  // once when the others have been; a failure there reaches the caller, and the plugin stays.
  template <class T>
    requires std::is_base_of_v<QMPlugin, T>
  std::shared_ptr<T> AddPlugin() {
    if (auto found = GetPlugin<T>()) return found;
    return std::static_pointer_cast<T>(Take(std::make_shared<T>()));
  }
  // Null for a class that is absent or no plugin class.
  Plugin AddPlugin(const base::Class* type);

  // The first plugin, in the order added, of that class or one derived from it.
  template <class T>
  std::shared_ptr<T> GetPlugin() const {
    std::lock_guard lock(_lock);
    for (const Plugin& plugin : Plugins) {
      if (auto found = std::dynamic_pointer_cast<T>(plugin)) return found;
    }
    return nullptr;
  }
  Plugin GetPlugin(const base::Class* type) const;

  // A copy of the list, oldest first.
  std::vector<Plugin> GetPlugins() const;

  // Each plugin in turn; a failure is logged and the next plugin follows.
  void ForEachPluginDo(const std::function<void(QMPlugin&)>& action) const;
  // Each plugin's task in turn, the next one started once the previous one has ended, including
  // plugins added meanwhile. Failures are logged; the task itself never fails because of them.
  // The walk reads the list as it goes, so its caller keeps the manager until the task has ended
  // (the context's users hold it by shared ownership).
  base::Task<> ForEachPluginDoAsync(std::function<base::Task<>(Plugin)> function) const;

  void InitializePlugins();
  // Before the plugins are initialised this only notes the request.
  void StartUpPlugins();
  void StartUpPluginsIfRequested();
  // The plugins leave the list from the last to the first, each before its Destroy runs.
  void Destroy();

  bool isPluginInitialized() const;
  bool isStartUpRequested() const;
  bool isStartUpDone() const;

 private:
  Plugin Take(Plugin made);
  Plugin PluginAt(size_t index) const;

  mutable std::mutex _lock;
  std::vector<Plugin> Plugins;
  bool _isPluginInitialized = false;
  bool _isStartUpRequested = false;
  bool _isStartUpDone = false;
  std::weak_ptr<CorVaneContext> ctx;
};

}  // namespace QuenMoor::CorVane::Core
