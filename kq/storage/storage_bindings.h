// What scripts see of the blob storage.
#pragma once

namespace base {
class Registry;
}

namespace kq {

void DescribeStorage(base::Registry& types);

}  // namespace kq
