// The SDK's process-wide root. It is made on first use, on the main thread, together with a hidden
// scene object that carries the SDK's lifecycle observer, and it hears every lifecycle signal from
// it. It owns the configuration, the log-server session, the plugins, the cancellation of the SDK's
// background loops and a main-thread queue that runs within 5 ms a frame.
//
//   const auto context = CorVaneContext::Instance();  // when the boot wakes
//   context->AddPlugin<SomePlugin>();
//   context->StartUp();                               // frames later
//
// Plugins are initialised (and started, when StartUp came first) in the first frame, before the
// configuration is loaded: a plugin reads `config` only later.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "corvane/core/context/qm_run_action_throttle_queue.h"
#include "corvane/core/lifecycle/i_on_update_observer.h"
#include "corvane/core/plugin/cor_vane_plugin_mgr.h"
#include "platform/base/tasks/cancellation.h"
#include "platform/base/types/ref.h"

namespace QuenMoor::CorVane::Core {

class CorVaneCoreConfig;
class CorVaneLifecycleObserver;
class CorVaneSessionMgr;

class CorVaneContext : public base::Object, public IOnUpdateObserver {
 public:
  static constexpr int64_t kThrottleBudgetMs = 5;

  // Made on first use, which must be on the main thread. After quit a new one would be made.
  static std::shared_ptr<CorVaneContext> Instance();
  // The one there is, without making one.
  static std::shared_ptr<CorVaneContext> Existing();

  // Use Instance; this is for it alone.
  explicit CorVaneContext(base::Ref<CorVaneLifecycleObserver> observer);
  ~CorVaneContext() override;

  // Null until the first frame, and when the build has no configuration. Null too after quit, as
  // are the others.
  std::shared_ptr<CorVaneCoreConfig> config() const;
  std::shared_ptr<CorVaneSessionMgr> sessionMgr() const;
  std::shared_ptr<CorVanePluginMgr> pluginMgr() const;
  base::Ref<CorVaneLifecycleObserver> lifecycleObserver() const;
  const base::CancelSource& mainCancellationTokenSource() const { return _mainCancellation; }

  template <class T>
  std::shared_ptr<T> AddPlugin() {
    const auto plugins = pluginMgr();
    return plugins ? plugins->AddPlugin<T>() : nullptr;
  }
  std::shared_ptr<QMPlugin> AddPlugin(const base::Class* type);
  template <class T>
  std::shared_ptr<T> GetPlugin() const {
    const auto plugins = pluginMgr();
    return plugins ? plugins->GetPlugin<T>() : nullptr;
  }
  std::shared_ptr<QMPlugin> GetPlugin(const base::Class* type) const;

  // Starts the plugins (or asks the first frame to) and the log-server session.
  void StartUp();
  void OnGamePlayerLogin(const std::string& uid, const QMPlugin::ExtraParams& extraParams);
  void OnGamePlayerLogout();

  // At once on the main thread, a failure logged as a warning; from elsewhere queued for the
  // context's per-frame pass; without a context the action is dropped with a warning.
  static void RunOnMainThreadLimited(std::function<void()> action);

  void OnUpdate() override;

 private:
  void Connect();
  void OnSetUp();
  void OnStart();
  void OnDestroy();
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();
  void Enqueue(std::function<void()> action) {
    RunOnMainThreadActionQueue.Enqueue(std::move(action));
  }

  // What the destroy handler drops; read from any thread.
  mutable std::mutex _membersLock;
  std::shared_ptr<CorVaneCoreConfig> _config;
  std::shared_ptr<CorVaneSessionMgr> _sessionMgr;
  std::shared_ptr<CorVanePluginMgr> _pluginMgr;
  base::Ref<CorVaneLifecycleObserver> _lifecycleObserver;

  base::CancelSource _mainCancellation;
  QMRunActionThrottleQueue RunOnMainThreadActionQueue;
};

}  // namespace QuenMoor::CorVane::Core
