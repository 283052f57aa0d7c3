/*
 * Receive copies as much of a slice as fits behind the cached bytes, then CutPackets removes what
 * is complete and so makes room for the next copy.
 */
#include "runtime/net/packet_reader.h"

#include <cstring>

namespace Framework {

bool PacketReader::Receive(const char* slice, size_t length,
                           const std::function<void(base::Bytes)>& deliver) {
  for (size_t taken = 0; taken < length;) {
    const size_t room = kCacheSize - _length;
    if (room == 0) return false;
    const size_t count = std::min(room, length - taken);
    std::memcpy(_cache->data() + _length, slice + taken, count);
    _length += count;
    taken += count;
    CutPackets(deliver);
  }
  return true;
}

void PacketReader::CutPackets(const std::function<void(base::Bytes)>& deliver) {
  char* cache = _cache->data();
  size_t position = 0;
  const auto keepRest = [&] {
    if (position == 0) return;
    std::memmove(cache, cache + position, _length - position);
    _length -= position;
  };
  try {
    while (true) {
      const size_t available = _length - position;
      const int64_t length = _builder->TryParsePacketLength(cache, position, available);
      // With 10 bytes cached and a length of 24, the loop stops and the 10 wait for 14 more.
      if (length <= 0 || static_cast<uint64_t>(length) > available) break;
      base::Bytes payload = _builder->Parse(cache, position, static_cast<size_t>(length));
      // Advances before delivering, so a packet whose delivery throws is already consumed, while
      // one that Parse refuses stays cached.
      position += static_cast<size_t>(length);
      deliver(std::move(payload));
    }
  } catch (...) {
    keepRest();
    throw;
  }
  keepRest();
}

}  // namespace Framework
