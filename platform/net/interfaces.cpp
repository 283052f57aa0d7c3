#include "platform/net/interfaces.h"

#include <ifaddrs.h>
#include <netpacket/packet.h>

#include <cerrno>
#include <cstring>

#include "platform/base/system/scope_exit.h"
#include "platform/base/types/errors.h"

namespace net {

std::vector<InterfaceAddress> ListInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    throw base::Error(std::string("cannot list the network interfaces: ") + std::strerror(errno));
  }
  base::ScopeExit release([list] { freeifaddrs(list); });
  std::vector<InterfaceAddress> found;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    InterfaceAddress address{entry->ifa_name, ""};
    // An all-zero address (the loopback's) is no address.
    bool any = false;
    for (int i = 0; i < link->sll_halen; ++i) any = any || link->sll_addr[i] != 0;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; any && i < link->sll_halen; ++i) {
      address.hardwareAddress += kDigits[link->sll_addr[i] >> 4];
      address.hardwareAddress += kDigits[link->sll_addr[i] & 15];
    }
    found.push_back(std::move(address));
  }
  return found;
}

}  // namespace net
