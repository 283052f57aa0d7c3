#include "corvane/core/context/context_bindings.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "platform/base/tasks/cancellation.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::Core {

void DescribeContext(base::Registry& types) {
  // Scripts may ask whether the SDK's loops have been told to stop; only the context stops them.
  types.Record<base::CancelSource>("QuenMoor.CorVane.Core.CancelSource")
      .Property("isCancelled", &base::CancelSource::IsCancelled);
  types.Class<CorVaneSessionMgr>("QuenMoor.CorVane.Core.CorVaneSessionMgr")
      .Property("accessToken",
                [](const CorVaneSessionMgr& session) { return session.accessToken().value_or(""); })
      .Property("isLoggedIn", &CorVaneSessionMgr::isLoggedIn);
  types.Class<CorVaneContext>("QuenMoor.CorVane.Core.CorVaneContext")
      .StaticProperty("Instance", [] { return CorVaneContext::Instance(); })
      .Method("AddPlugin", [](CorVaneContext& context,
                              const base::Class* type) { return context.AddPlugin(type); })
      .Names("type")
      .Method("GetPlugin", [](const CorVaneContext& context,
                              const base::Class* type) { return context.GetPlugin(type); })
      .Names("type")
      .Static("RunOnMainThreadLimited",
              [](const base::Function& action) {
                CorVaneContext::RunOnMainThreadLimited([action] { action.Call({}); });
              })
      .Names("action: fun()")
      .Method("StartUp", &CorVaneContext::StartUp)
      .Method("OnGamePlayerLogin", &CorVaneContext::OnGamePlayerLogin)
      .Names("uid, extraParams")
      .Method("OnGamePlayerLogout", &CorVaneContext::OnGamePlayerLogout)
      .Method("OnUpdate", &CorVaneContext::OnUpdate)
      .Property("mainCancellationTokenSource", &CorVaneContext::mainCancellationTokenSource)
      .Property("config", &CorVaneContext::config)
      .Property("sessionMgr", &CorVaneContext::sessionMgr)
      .Property("pluginMgr", &CorVaneContext::pluginMgr)
      .Property("lifecycleObserver", &CorVaneContext::lifecycleObserver);
}

}  // namespace QuenMoor::CorVane::Core
