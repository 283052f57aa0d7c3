// End points and the small DNS cache that every transport and the statistics share.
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

using base::Task;

// How long a lookup is waited for.
constexpr double kLookupSeconds = 3;

// Host texts exactly as they were asked for, scheme included, to one address each. Entries are
// replaced, never removed.
class DnsCache {
 public:
  // Returns a copy made under the lock, so the result stays valid when another thread replaces the
  // entry.
  std::optional<std::string> Find(const std::string& domain) const {
    std::lock_guard lock(_mutex);
    const auto found = _addresses.find(domain);
    return found == _addresses.end() ? std::nullopt : std::optional(found->second);
  }
  void Store(const std::string& domain, const std::string& address) {
    std::lock_guard lock(_mutex);
    _addresses[domain] = address;
  }

 private:
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _addresses;
};

// "[::1]" becomes "::1"; a host without both brackets comes back unchanged.
std::string Unbracketed(const std::string& host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    return host.substr(1, host.size() - 2);
  }
  return host;
}

}  // namespace

std::pair<std::string, int> Utility::ParseEndPoint(const std::string& endPoint) {
  const size_t scheme = endPoint.find("://");
  const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t colon = std::string::npos;
  if (const size_t close = endPoint.find(']', hostStart);
      endPoint.compare(hostStart, 1, "[") == 0 && close != std::string::npos) {
    // Colons inside a bracketed IPv6 literal separate no port.
    if (endPoint.compare(close + 1, 1, ":") == 0) colon = close + 1;
  } else {
    // The search runs from the end and skips the colon of "://", so a scheme alone is not taken
    // for a port separator.
    for (size_t i = endPoint.size(); i-- > 0;) {
      if (endPoint[i] == ':' && endPoint.compare(i, 3, "://") != 0) {
        colon = i;
        break;
      }
    }
  }
  if (colon == std::string::npos) {
    const bool secure =
        endPoint.find("https") != std::string::npos || endPoint.starts_with("wss://");
    return {endPoint, secure ? 443 : 80};
  }
  const std::string portText = endPoint.substr(colon + 1);
  int port = 0;
  // At most five digits reach stoi, so it cannot overflow; the range check then refuses values
  // such as 0 and 65536. A colon with nothing after it is refused as well.
  const bool digits = !portText.empty() && portText.size() <= 5 &&
                      portText.find_first_not_of("0123456789") == std::string::npos;
  if (digits) port = std::stoi(portText);
  if (!digits || port < 1 || port > 65535) {
    throw base::ArgumentError("the port of the end point " + endPoint +
                              " is not a number from 1 to 65535");
  }
  return {endPoint.substr(0, colon), port};
}

// An address literal needs no lookup. A host found in the cache is answered at once, and only a
// host without an entry makes the caller wait.
Task<std::optional<std::string>> Utility::ParseIPAddress(std::string ip) {
  if (auto literal = net::ParseIpLiteral(ip)) co_return literal;
  if (auto cached = base::Global<DnsCache>().Find(ip)) {
    // Refreshes the entry in the background for later calls; this caller gets the cached address
    // whatever comes of it.
    ParseDNS(ip).LogFailure();
    co_return cached;
  }
  co_return co_await ParseDNS(ip);
}

Task<std::optional<std::string>> Utility::ParseDNS(std::string domain) {
  std::string host = domain;
  for (const char* scheme : {"https://", "http://", "ws://", "wss://"}) {
    host = base::ReplaceAll(host, scheme, "");
  }
  host = Unbracketed(host);
  // The strings are captured by value because the pool job can outlive this coroutine when the
  // wait runs out.
  const Task<> lookup = base::RunOnPool([domain, host] {
    const std::vector<std::string> found = net::LookUpHostNow(host);
    if (!found.empty()) base::Global<DnsCache>().Store(domain, found.front());
  });
  base::CancelSource stopWaiting;
  // The delay limits the wait, not the lookup: one that finishes late still fills the cache for
  // the next call.
  co_await base::WhenAny({lookup, base::Delay(kLookupSeconds, stopWaiting.Token())});
  // Ends the delay early when the lookup was faster.
  stopWaiting.Cancel();
  // Reading the cache instead of the job's result means that a lookup that timed out or found
  // nothing still returns an earlier address, if there is one.
  co_return base::Global<DnsCache>().Find(domain);
}

}  // namespace Framework
