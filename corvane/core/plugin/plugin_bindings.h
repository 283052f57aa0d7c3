// What scripts see of the plugins and of the manager that keeps them.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::Core {

void DescribePlugins(base::Registry& types);

}  // namespace QuenMoor::CorVane::Core
