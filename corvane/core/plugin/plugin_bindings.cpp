#include "corvane/core/plugin/plugin_bindings.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::Core {

void DescribePlugins(base::Registry& types) {
  // The message hooks are the session's; scripts call the others.
  types.Class<QMPlugin>("QuenMoor.CorVane.Core.QMPlugin")
      .Constructor()
      .Property("ctx", &QMPlugin::ctx)
      .Method("Initialize", &QMPlugin::Initialize)
      .Method("Destroy", &QMPlugin::Destroy)
      .Method("OnStartUp", &QMPlugin::OnStartUp)
      .Method("OnUpdate", &QMPlugin::OnUpdate)
      .Method("OnApplicationFocus", &QMPlugin::OnApplicationFocus)
      .Method("OnApplicationPause", &QMPlugin::OnApplicationPause)
      .Method("OnGamePlayerLogin", &QMPlugin::OnGamePlayerLogin)
      .Method("OnGamePlayerLogout", &QMPlugin::OnGamePlayerLogout);
  types.Class<CorVanePluginMgr>("QuenMoor.CorVane.Core.CorVanePluginMgr")
      .Method("AddPlugin", [](CorVanePluginMgr& plugins,
                              const base::Class* type) { return plugins.AddPlugin(type); })
      .Method("GetPlugin", [](const CorVanePluginMgr& plugins,
                              const base::Class* type) { return plugins.GetPlugin(type); })
      .Method("InitializePlugins", &CorVanePluginMgr::InitializePlugins)
      .Method("StartUpPlugins", &CorVanePluginMgr::StartUpPlugins)
      .Method("StartUpPluginsIfRequested", &CorVanePluginMgr::StartUpPluginsIfRequested)
      .Method("Destroy", &CorVanePluginMgr::Destroy);
}

}  // namespace QuenMoor::CorVane::Core
