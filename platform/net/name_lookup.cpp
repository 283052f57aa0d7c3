#include "platform/net/name_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "platform/base/system/scope_exit.h"

namespace net {

std::vector<std::string> LookUpHostNow(const std::string& host, AddressFamily family) {
  addrinfo hints{};
  hints.ai_family = family == AddressFamily::V4   ? AF_INET
                    : family == AddressFamily::V6 ? AF_INET6
                                                  : AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  base::ScopeExit release([&] { ::freeaddrinfo(found); });

  std::vector<std::string> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = entry->ai_family == AF_INET
                          ? static_cast<const void*>(
                                &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr)
                          : &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
    if (::inet_ntop(entry->ai_family, raw, text, sizeof text)) addresses.emplace_back(text);
  }
  return addresses;
}

base::Task<std::vector<std::string>> LookUpHost(std::string host, AddressFamily family) {
  co_return co_await base::RunOnPool([host, family] { return LookUpHostNow(host, family); });
}

std::string OwnHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace net
