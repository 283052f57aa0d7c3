#include "runtime/runtime.h"

#include "kq/ulib/ulib_library.h"
#include "platform/base/types/registry.h"
#include "runtime/assets/assets_bindings.h"
#include "runtime/host/android_back_dispatcher.h"
#include "runtime/host/coroutine_proxy.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_bindings.h"
#include "runtime/util/util_bindings.h"

namespace Framework {

void DescribeDownloads(base::Registry& types);
void DescribePatch(base::Registry& types);
void DescribeNetStream(base::Registry& types);
void DescribePool(base::Registry& types);
void DescribeUIEvents(base::Registry& types);
void DescribeViewComponents(base::Registry& types);

namespace {

void DescribeHost(base::Registry& types) {
  types.Class<FrameworkComponent, engine::Behaviour>("Framework.FrameworkComponent")
      .Method("Restart", &FrameworkComponent::Restart);
  types.Class<Manager, engine::Behaviour>("Framework.Manager")
      .Method("RestartAllComponents", &Manager::RestartAllComponents);
  types.Class<ThreadLoom, FrameworkComponent>("Framework.ThreadLoom").Instance();
  types.Class<CoroutineBehaviour, engine::Behaviour>("Framework.CoroutineBehaviour");
  types.Class<AndroidBackDispatcher, FrameworkComponent>("Framework.AndroidBackDispatcher");
}

}  // namespace

void DescribeRuntime(base::Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Include(kq::DescribeKq);
  types.Include(kq::ulib::DescribeUlib);
  types.Include(DescribeHost);
  types.Include(DescribeUtil);
  types.Include(DescribeLua);
  types.Include(DescribeAssets);
  types.Include(DescribeDownloads);
  types.Include(DescribePatch);
  types.Include(DescribeNetStream);
  types.Include(DescribePool);
  types.Include(DescribeUIEvents);
  types.Include(DescribeViewComponents);
}

}  // namespace Framework
