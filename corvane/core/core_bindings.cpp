#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/context_bindings.h"
#include "corvane/core/corvane_core.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/plugin/plugin_bindings.h"
#include "platform/android/android_settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/engine.h"

namespace QuenMoor::CorVane::Core {

void DescribeCorVaneCore(base::Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Include(android::DescribeAndroid);
  types.Include([](base::Registry& core) {
    using S = CorVaneSettings;
    core.Settings<S>("corvane")
        .Field("logServer", &S::logServer)
        .Doc("Scheme and host, no path.")
        .Field("appId", &S::appId)
        .Field("appSecret", &S::appSecret)
        .Doc("Never written to a log in the clear.");
    // Scripts reach these through the context and hold them as handles.
    core.Class<CorVaneCoreConfig>("QuenMoor.CorVane.Core.CorVaneCoreConfig");
    core.Class<CorVaneLifecycleObserver, engine::Behaviour>(
        "QuenMoor.CorVane.Core.CorVaneLifecycleObserver");
    core.Class<AsyncUtils::AsyncUtilsUpdateProxy, engine::Behaviour>(
        "QuenMoor.CorVane.Core.AsyncUtils.AsyncUtilsUpdateProxy");
    DescribePlugins(core);
    DescribeContext(core);
  });
}

}  // namespace QuenMoor::CorVane::Core
