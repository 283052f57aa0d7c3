#include "runtime/runtime.h"

#include "platform/base/types/registry.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"

namespace Framework {

void DescribeDownloads(base::Registry& types);
void DescribePatch(base::Registry& types);

namespace {

void DescribeHost(base::Registry& types) {
  types.Class<FrameworkComponent, engine::Behaviour>("Framework.FrameworkComponent")
      .Method("Restart", &FrameworkComponent::Restart);
  types.Class<Manager, engine::Behaviour>("Framework.Manager")
      .Method("RestartAllComponents", &Manager::RestartAllComponents);
  types.Class<ThreadLoom, FrameworkComponent>("Framework.ThreadLoom").Instance();
}

}  // namespace

void DescribeRuntime(base::Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Include(kq::DescribeKq);
  types.Include(DescribeHost);
  types.Include(DescribeDownloads);
  types.Include(DescribePatch);
}

}  // namespace Framework
