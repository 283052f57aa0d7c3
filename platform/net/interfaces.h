// What the device's network interfaces say about themselves.
#pragma once

#include <string>
#include <vector>

namespace net {

struct InterfaceAddress {
  std::string name;             // "eth0", "en0", "wlan0"
  std::string hardwareAddress;  // twelve upper-case hex digits without separators; empty for none
};

// One entry per interface that has a link-layer address, in the system's order. Throws
// base::Error when the interfaces cannot be listed.
std::vector<InterfaceAddress> ListInterfaces();

}  // namespace net
