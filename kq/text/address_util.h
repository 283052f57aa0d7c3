// Where a raw socket's url points: its address, looked up by name when the host is no address, and
// its port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/tasks/task.h"

namespace kq::Util {

// The first IPv4 (IPv6) address of this device's own host name, or "".
std::string GetIPV4();
std::string GetIPV6();

// The host of the url: an IPv4 address written there is used as it stands, a name is looked up and
// gives its first address, or nothing. Four numbers in the query or the path never count as the
// host. The task fails on an address that is not valid.
base::Task<std::optional<std::string>> GetIPAddress(std::string url);

// The digits after the first ":" that one to five digits follow; 0 without.
int GetPort(std::string_view url);

}  // namespace kq::Util
