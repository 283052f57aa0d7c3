// The client runtime: the services that the boot creates, and what scripts see of them.
#pragma once

#include "kq/kq_library.h"
#include "platform/engine/engine.h"

namespace Framework {

// The engine's and kq's descriptions first, then the runtime's.
void DescribeRuntime(base::Registry& types);

}  // namespace Framework
