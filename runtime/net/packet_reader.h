// Cuts packets out of a byte stream that arrives in slices of any size: a fixed cache of 65,536
// bytes, in which whole packets are cut in place and only the rest moves to the front. One reader
// at a time.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/net/net_stream_interfaces.h"

namespace Framework {

class PacketReader {
 public:
  static constexpr size_t kCacheSize = 65536;

  explicit PacketReader(std::shared_ptr<INetStreamPacketBuilder> builder)
      : _builder(std::move(builder)) {}

  // Hands every packet that the slice completes to `deliver`, in order. A slice that does not fit
  // beside the cached bytes is taken as far as it does, packets are cut, and so on; false when
  // the cache is full, no packet can be cut and bytes of the slice remain (they are dropped). What
  // the builder throws comes out here, after the packets before the failing one have left the
  // cache, so that none is handed on twice.
  bool Receive(const char* slice, size_t length, const std::function<void(base::Bytes)>& deliver);
  void Clear() { _length = 0; }
  size_t Cached() const { return _length; }

 private:
  void CutPackets(const std::function<void(base::Bytes)>& deliver);

  std::shared_ptr<INetStreamPacketBuilder> _builder;
  std::unique_ptr<std::array<char, kCacheSize>> _cache =
      std::make_unique<std::array<char, kCacheSize>>();
  size_t _length = 0;
};

}  // namespace Framework
