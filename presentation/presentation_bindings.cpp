#include "presentation/presentation.h"

#include "platform/base/types/registry.h"

namespace Framework {

void DescribeEffects(base::Registry& types);
void DescribeGraphics(base::Registry& types);

void DescribePresentation(base::Registry& types) {
  types.Include(DescribeRuntime);
  types.Include(DescribeEffects);
  types.Include(DescribeGraphics);
}

}  // namespace Framework
