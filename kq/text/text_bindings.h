// What scripts see of the text utilities.
#pragma once

namespace base {
class Registry;
}

namespace kq {

void DescribeText(base::Registry& types);

}  // namespace kq
