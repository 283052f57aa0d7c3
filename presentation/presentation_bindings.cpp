#include "presentation/presentation.h"

#include "platform/base/types/registry.h"

namespace Framework {

void DescribePresentation(base::Registry& types) {
  types.Include(DescribeRuntime);
}

}  // namespace Framework
