// kq's display library: the modules that give kq's services their engine side, in the order in
// which they register, and what scripts see of them.
#pragma once

#include "kq/core/module.h"

namespace base {
class Registry;
}

namespace kq::ulib {

const Library& UlibLibrary();

void DescribeUlib(base::Registry& types);

}  // namespace kq::ulib
