// What scripts see of the SDK's context.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::Core {

void DescribeContext(base::Registry& types);

}  // namespace QuenMoor::CorVane::Core
