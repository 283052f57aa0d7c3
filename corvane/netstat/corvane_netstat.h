// The network statistics: what they describe for scripts.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::NetStat {

// The core's descriptions first, then the statistics'.
void DescribeCorVaneNetStat(base::Registry& types);

}  // namespace QuenMoor::CorVane::NetStat
