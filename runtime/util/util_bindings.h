// What scripts see of the file helpers and the general utilities.
#pragma once

#include "platform/base/types/registry.h"

namespace Framework {

void DescribeUtil(base::Registry& types);

}  // namespace Framework
