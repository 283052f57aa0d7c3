// The kq library: its module classes in the order in which they register, and what scripts see.
#pragma once

#include "kq/core/module.h"

namespace base {
class Registry;
}

namespace kq {

// The console logger comes first, so that it answers the library's own start-up lines.
const Library& KqLibrary();

void DescribeKq(base::Registry& types);

}  // namespace kq
