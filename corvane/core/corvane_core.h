// The CorVane SDK's core: what it describes for scripts and the settings.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::Core {

// The engine's and the Java bridge's descriptions first, then the core's.
void DescribeCorVaneCore(base::Registry& types);

}  // namespace QuenMoor::CorVane::Core
