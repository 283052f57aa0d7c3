// A KCP engine whose datagrams a test reads, and the literal bytes that it compares them with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/kcp_engine.h"

namespace kcp_test {

inline std::string Hex(std::string_view hex) {
  std::string bytes;
  std::string digits;
  for (char c : hex) {
    if (c == ' ') continue;
    digits.push_back(c);
    if (digits.size() == 2) bytes.push_back(char(std::stoi(digits, nullptr, 16))), digits.clear();
  }
  return bytes;
}

inline std::string Segment(net::KcpHeader header, std::string_view payload = {}) {
  std::string bytes;
  header.len = uint32_t(payload.size());
  AppendHeader(bytes, header);
  return bytes.append(payload);
}

// An engine whose datagrams the test reads.
struct Probe {
  explicit Probe(const net::KcpOptions& options = {}, uint32_t conv = 0x11223344)
      : engine(conv, [this](std::string_view d) { sent.emplace_back(d); }, options) {}
  // The headers of every segment sent so far, with the time of each.
  std::vector<net::KcpHeader> Headers() const {
    std::vector<net::KcpHeader> headers;
    for (std::string_view datagram : sent) {
      while (const auto header = net::ReadHeader(datagram)) {
        headers.push_back(*header);
        datagram.remove_prefix(net::KcpHeader::kSize + header->len);
      }
    }
    return headers;
  }
  std::vector<std::string> sent;
  net::KcpEngine engine;
};

}  // namespace kcp_test
