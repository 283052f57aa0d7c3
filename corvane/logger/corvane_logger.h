// The CorVane log capture: what it describes for scripts and the settings.
#pragma once

namespace base {
class Registry;
}

namespace QuenMoor::CorVane::Logger {

// The core's descriptions first, then the log capture's.
void DescribeCorVaneLogger(base::Registry& types);

}  // namespace QuenMoor::CorVane::Logger
