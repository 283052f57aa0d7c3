// One segment of the KCP protocol as it travels: a 24-byte little-endian header and, for data, its
// payload. A datagram holds one segment or several back to back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

enum class KcpCommand : uint8_t {
  Push = 81,        // data
  Ack = 82,         // acknowledges one data segment by number, echoing its time stamp
  WindowAsk = 83,   // asks the peer for its receive window
  WindowTell = 84,  // tells the peer our receive window
};

struct KcpHeader {
  static constexpr size_t kSize = 24;

  uint32_t conv = 0;  // conversation: both ends use the same
  KcpCommand cmd = KcpCommand::Push;
  uint8_t frg = 0;   // fragments of the message still to come after this one
  uint16_t wnd = 0;  // free segments in the sender's receive queue
  uint32_t ts = 0;   // milliseconds: the sender's clock, or the acknowledged segment's
  uint32_t sn = 0;   // sequence number of a data segment, or the one acknowledged
  uint32_t una = 0;  // every data segment below this number has arrived at the sender
  uint32_t len = 0;  // payload bytes after the header
};

// Appends the header's 24 bytes.
void AppendHeader(std::string& out, const KcpHeader& header);

// The header at the start of `bytes`, or nothing when fewer than 24 bytes remain. The command and
// length are not checked here.
std::optional<KcpHeader> ReadHeader(std::string_view bytes);

// Serial-number order for counters that wrap: `a` comes before `b` when it is less than half the
// range behind.
inline int32_t Distance(uint32_t from, uint32_t to) { return static_cast<int32_t>(to - from); }
inline bool Before(uint32_t a, uint32_t b) { return Distance(b, a) < 0; }

}  // namespace net
