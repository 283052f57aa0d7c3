// End points and host names of the long connection and its statistics.
#include <charconv>
#include <map>
#include <mutex>

#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/text/strings.h"
#include "platform/net/name_lookup.h"
#include "platform/net/tcp_stream.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

constexpr double kLookupSeconds = 3;

// Host texts as they were asked for, a scheme included, to the first address found. Entries are
// replaced, never removed.
struct DnsCache {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> addresses;

  std::optional<std::string> Find(const std::string& domain) {
    std::lock_guard lock(mutex);
    const auto found = addresses.find(domain);
    if (found == addresses.end()) return std::nullopt;
    return found->second;
  }
  void Store(const std::string& domain, std::string address) {
    std::lock_guard lock(mutex);
    addresses[domain] = std::move(address);
  }
};

std::string WithoutSchemes(std::string host) {
  for (const std::string_view scheme : {"https://", "http://", "ws://", "wss://"}) {
    for (size_t at; (at = host.find(scheme)) != std::string::npos;) host.erase(at, scheme.size());
  }
  return host;
}

base::Task<> LookUp(std::string domain) {
  const std::vector<std::string> found = co_await net::LookUpHost(WithoutSchemes(domain));
  if (!found.empty()) base::Global<DnsCache>().Store(domain, found.front());
}

}  // namespace

std::pair<std::string, int> Utility::ParseEndPoint(const std::string& endPoint) {
  size_t colon = std::string::npos;
  for (size_t at = endPoint.rfind(':'); at != std::string::npos;
       at = at == 0 ? std::string::npos : endPoint.rfind(':', at - 1)) {
    if (endPoint.compare(at, 3, "://") != 0) {
      colon = at;
      break;
    }
  }
  if (colon == std::string::npos) {
    const bool secure =
        endPoint.find("https") != std::string::npos || endPoint.starts_with("wss://");
    return {endPoint, secure ? 443 : 80};
  }
  const std::string_view text = std::string_view(endPoint).substr(colon + 1);
  int32_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw base::ArgumentError("the port of " + endPoint + " is not a number: " + std::string(text));
  }
  return {endPoint.substr(0, colon), port};
}

base::Task<std::optional<std::string>> Utility::ParseIPAddress(std::string ip) {
  if (auto literal = net::ParseIpLiteral(ip)) co_return literal;
  if (auto cached = base::Global<DnsCache>().Find(ip)) {
    LookUp(ip).LogFailure();  // refreshes the entry behind the answer
    co_return cached;
  }
  co_return co_await ParseDNS(ip);
}

base::Task<std::optional<std::string>> Utility::ParseDNS(std::string domain) {
  co_await base::WhenAny({LookUp(domain), base::Delay(kLookupSeconds)});
  co_return base::Global<DnsCache>().Find(domain);
}

}  // namespace Framework
