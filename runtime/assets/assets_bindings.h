// What scripts see of the asset service: the manager, its groups, the naming constants and the
// editor loader.
#pragma once

namespace base {
class Registry;
}

namespace Framework {

void DescribeAssets(base::Registry& types);

}  // namespace Framework
