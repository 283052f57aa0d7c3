// What scripts see of the GIF decoder.
#pragma once

namespace base {
class Registry;
}

namespace kq {

void DescribeGif(base::Registry& types);

}  // namespace kq
