// What scripts see of the download cache.
#pragma once

namespace base {
class Registry;
}

namespace kq {

void DescribeLoaderCache(base::Registry& types);

}  // namespace kq
