// What scripts see of the connection statistics and the detection tasks.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::NetStat {

void DescribeConnectionStats(base::Registry& types);

}  // namespace QuenMoor::CorVane::NetStat
