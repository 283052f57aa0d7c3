#include "kq/text/address_util.h"

#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"
#include "platform/net/name_lookup.h"

namespace kq::Util {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "scheme://user@host:port/path?query#fragment" -> "host"; a bracketed IPv6 host loses its
// brackets.
std::string_view HostPart(std::string_view url) {
  if (const size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  if (const size_t user = url.rfind('@'); user != url.npos) url.remove_prefix(user + 1);
  if (url.starts_with('[')) return url.substr(1, url.find(']') - 1);
  if (const size_t colon = url.rfind(':'); colon != url.npos) {
    const std::string_view port = url.substr(colon + 1);
    if (!port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), IsDigit)) {
      url = url.substr(0, colon);
    }
  }
  return url;
}

// The groups of "1.22.133" when the whole text is one to three digits a group; else empty.
std::vector<std::string> DottedGroups(std::string_view host) {
  auto groups = base::Split(host, '.');
  for (const auto& group : groups) {
    if (group.empty() || group.size() > 3 || !std::all_of(group.begin(), group.end(), IsDigit)) {
      return {};
    }
  }
  return groups;
}

std::string First(const std::vector<std::string>& addresses) {
  return addresses.empty() ? "" : addresses.front();
}

}  // namespace

std::string GetIPV4() {
  return First(net::LookUpHostNow(net::OwnHostName(), net::AddressFamily::V4));
}

std::string GetIPV6() {
  return First(net::LookUpHostNow(net::OwnHostName(), net::AddressFamily::V6));
}

base::Task<std::optional<std::string>> GetIPAddress(std::string url) {
  const std::string host(HostPart(url));
  const auto groups = DottedGroups(host);
  if (groups.size() == 6) throw base::Error("not an address: " + host);
  if (groups.size() == 4) {
    for (const auto& group : groups) {
      if (std::stoi(group) > 255) throw base::Error("not an IPv4 address: " + host);
    }
    // "010" is ten, not eight.
    std::string address;
    for (const auto& group : groups)
      address += (address.empty() ? "" : ".") + std::to_string(std::stoi(group));
    co_return address;
  }
  const auto addresses = co_await net::LookUpHost(host);
  if (addresses.empty()) co_return std::nullopt;
  co_return addresses.front();
}

int GetPort(std::string_view url) {
  for (size_t colon = url.find(':'); colon != url.npos; colon = url.find(':', colon + 1)) {
    size_t end = colon + 1;
    while (end < url.size() && end - colon <= 5 && IsDigit(url[end])) ++end;
    if (end > colon + 1) return std::stoi(std::string(url.substr(colon + 1, end - colon - 1)));
  }
  return 0;
}

}  // namespace kq::Util
