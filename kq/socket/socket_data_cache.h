// One receive chunk of a raw socket: a buffer of fixed size, of which the first `Size` bytes hold
// what one receive brought.
#pragma once

#include <cstdint>

#include "platform/base/data/bytes.h"

namespace kq {

struct SocketDataCache {
  explicit SocketDataCache(int32_t size) : Bytes(static_cast<size_t>(size), '\0') {}

  base::Bytes Bytes;
  int32_t Size = 0;
};

}  // namespace kq
