// What scripts see of the digests and ciphers.
#pragma once

namespace base {
class Registry;
}

namespace kq {

void DescribeCrypto(base::Registry& types);

}  // namespace kq
