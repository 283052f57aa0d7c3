#include "presentation/presentation.h"

#include "platform/base/types/registry.h"

namespace Framework {

void DescribeModifiers(base::Registry& types);
void DescribeText(base::Registry& types);
void DescribeWidgets(base::Registry& types);

void DescribePresentation(base::Registry& types) {
  types.Include(DescribeRuntime);
  types.Include(DescribeModifiers);
  types.Include(DescribeText);
  types.Include(DescribeWidgets);
}

}  // namespace Framework
