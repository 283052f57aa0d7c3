#include "corvane/core/context/cor_vane_context.h"

#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/scene_object.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<CorVaneContext>()->WithPrefixTag("CorVane");
  return s_logger;
}

struct InstanceSlot {
  std::mutex lock;  // held while one is made; `s_instance` is read under it as well
  std::shared_ptr<CorVaneContext> s_instance;
};

InstanceSlot& Slot() { return base::Global<InstanceSlot>(); }

}  // namespace

std::shared_ptr<CorVaneContext> CorVaneContext::Existing() {
  InstanceSlot& slot = Slot();
  std::lock_guard lock(slot.lock);
  return slot.s_instance;
}

std::shared_ptr<CorVaneContext> CorVaneContext::Instance() {
  if (auto existing = Existing()) return existing;
  Logger()->Debug("create singleton instance");
  InstanceSlot& slot = Slot();
  std::lock_guard lock(slot.lock);
  if (slot.s_instance) return slot.s_instance;
  // It makes scene objects, which only the main thread may.
  if (!AsyncUtils::IsInMainThread()) throw base::Error("CorVaneContext is made on the main thread");
  // Its queue is what pool threads reach the main thread through; a host that has not installed
  // it before the first scene gets it here.
  AsyncUtils::Install();
  const auto holder = engine::SceneObject::Create("CorVaneContextHolder");
  holder->KeepAcrossScenes();
  // The observer wakes inside this call.
  const auto observer = holder->AddComponent<CorVaneLifecycleObserver>();
  auto context = std::make_shared<CorVaneContext>(observer);
  context->Connect();
  slot.s_instance = context;
  Logger()->Debug("singleton instance created");
  return context;
}

CorVaneContext::CorVaneContext(base::Ref<CorVaneLifecycleObserver> observer)
    : _lifecycleObserver(std::move(observer)) {}

CorVaneContext::~CorVaneContext() = default;

void CorVaneContext::Connect() {
  // The handlers hold the context weakly: the slot owns it, and the observer may outlive it.
  const std::weak_ptr<CorVaneContext> self = base::Shared(this);
  auto handler = [self](void (CorVaneContext::*method)()) {
    return [self, method] {
      if (const auto context = self.lock()) (context.get()->*method)();
    };
  };
  auto flagHandler = [self](void (CorVaneContext::*method)(bool)) {
    return [self, method](bool flag) {
      if (const auto context = self.lock()) (context.get()->*method)(flag);
    };
  };
  CorVaneLifecycleObserver& observer = *_lifecycleObserver;
  observer.StartEvent.Add(handler(&CorVaneContext::OnStart));
  observer.DestroyEvent.Add(handler(&CorVaneContext::OnDestroy));
  observer.ScheduleUpdate(base::Shared(this));
  observer.OnApplicationPauseEvent.Add(flagHandler(&CorVaneContext::OnApplicationPause));
  observer.OnApplicationFocusEvent.Add(flagHandler(&CorVaneContext::OnApplicationFocus));
  observer.OnApplicationQuitEvent.Add(handler(&CorVaneContext::OnApplicationQuit));
  {
    std::lock_guard lock(_membersLock);
    _sessionMgr = CorVaneSessionMgr::Create(self);
    _pluginMgr = std::make_shared<CorVanePluginMgr>(self);
  }
  Enqueue(handler(&CorVaneContext::OnSetUp));
}

std::shared_ptr<CorVaneCoreConfig> CorVaneContext::config() const {
  std::lock_guard lock(_membersLock);
  return _config;
}

std::shared_ptr<CorVaneSessionMgr> CorVaneContext::sessionMgr() const {
  std::lock_guard lock(_membersLock);
  return _sessionMgr;
}

std::shared_ptr<CorVanePluginMgr> CorVaneContext::pluginMgr() const {
  std::lock_guard lock(_membersLock);
  return _pluginMgr;
}

base::Ref<CorVaneLifecycleObserver> CorVaneContext::lifecycleObserver() const {
  std::lock_guard lock(_membersLock);
  return _lifecycleObserver;
}

std::shared_ptr<QMPlugin> CorVaneContext::AddPlugin(const base::Class* type) {
  const auto plugins = pluginMgr();
  return plugins ? plugins->AddPlugin(type) : nullptr;
}

std::shared_ptr<QMPlugin> CorVaneContext::GetPlugin(const base::Class* type) const {
  const auto plugins = pluginMgr();
  return plugins ? plugins->GetPlugin(type) : nullptr;
}

void CorVaneContext::OnSetUp() {
  CorVaneCoreConfig::SetApplicationPersistentDataPath(
      engine::Application::Facts().persistentDataPath);
  // The HTTP client needs no set-up of its own: it starts with its first transfer.
  auto loaded = CorVaneCoreConfig::Load();
  if (!loaded) {
    Logger()->Error("CorVaneCoreConfig not found!");
  } else {
    Logger()->Info(loaded->ToString());
  }
  std::lock_guard lock(_membersLock);
  _config = std::move(loaded);
}

void CorVaneContext::OnStart() {
  const auto plugins = pluginMgr();
  if (!plugins) return;
  plugins->InitializePlugins();
  plugins->StartUpPluginsIfRequested();
}

void CorVaneContext::StartUp() {
  Logger()->Event("StartUp");
  if (const auto plugins = pluginMgr()) plugins->StartUpPlugins();
  if (const auto session = sessionMgr()) {
    TaskExtensions::CaptureErrors(session->StartWorker(_mainCancellation.Token()));
  }
}

void CorVaneContext::OnGamePlayerLogin(const std::string& uid,
                                       const QMPlugin::ExtraParams& extraParams) {
  if (const auto plugins = pluginMgr()) {
    plugins->ForEachPluginDo([&](QMPlugin& plugin) { plugin.OnGamePlayerLogin(uid, extraParams); });
  }
}

void CorVaneContext::OnGamePlayerLogout() {
  if (const auto plugins = pluginMgr()) {
    plugins->ForEachPluginDo([](QMPlugin& plugin) { plugin.OnGamePlayerLogout(); });
  }
}

void CorVaneContext::OnApplicationPause(bool paused) {
  if (const auto plugins = pluginMgr()) {
    plugins->ForEachPluginDo([paused](QMPlugin& plugin) { plugin.OnApplicationPause(paused); });
  }
}

void CorVaneContext::OnApplicationFocus(bool focused) {
  if (const auto plugins = pluginMgr()) {
    plugins->ForEachPluginDo([focused](QMPlugin& plugin) { plugin.OnApplicationFocus(focused); });
  }
}

void CorVaneContext::RunOnMainThreadLimited(std::function<void()> action) {
  if (AsyncUtils::IsInMainThread()) {
    try {
      if (action) action();
    } catch (const std::exception& error) {
      Logger()->Warn(error);
    }
    return;
  }
  if (const auto context = Existing()) {
    context->Enqueue(std::move(action));
  } else {
    Logger()->Warn("CorVaneContext instance is null");
  }
}

void CorVaneContext::OnUpdate() { RunOnMainThreadActionQueue.ExecuteTimeAtMost(kThrottleBudgetMs); }

void CorVaneContext::OnApplicationQuit() {
  // Transfers still running end with the HTTP client when the process resets. The holder goes at
  // once, so the destroy handler has run when this returns.
  const auto observer = lifecycleObserver();
  if (observer) engine::DestroyNow(base::Value(base::Ref<engine::SceneObject>(&observer->Owner())));
}

void CorVaneContext::OnDestroy() {
  _mainCancellation.Cancel();
  if (const auto plugins = pluginMgr()) plugins->Destroy();
  {
    std::lock_guard lock(_membersLock);
    _config.reset();
    _pluginMgr.reset();
    _lifecycleObserver = nullptr;
    _sessionMgr.reset();
  }
  RunOnMainThreadActionQueue.Clear();
  InstanceSlot& slot = Slot();
  std::shared_ptr<CorVaneContext> released;  // dies outside the lock
  std::lock_guard lock(slot.lock);
  if (slot.s_instance.get() == this) released = std::move(slot.s_instance);
}

}  // namespace QuenMoor::CorVane::Core
