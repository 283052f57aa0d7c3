// What scripts and scenes see of the connection statistics and the download benchmark.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::NetStat {

void DescribeConnectionStats(base::Registry& types);

}  // namespace QuenMoor::CorVane::NetStat
