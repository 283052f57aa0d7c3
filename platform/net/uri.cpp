/*
 * Splits an absolute URI into scheme, host and port and tells what kind of host it is. Parse works
 * from left to right on views of the text: it checks the scheme, cuts out the authority, drops the
 * user info, separates the port and then puts the host through the literal and name tests. Bad
 * syntax throws, but an unbracketed host that fits no test is kept as Other.
 */
#include "platform/net/uri.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace net {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

bool IsDnsName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  size_t labelStart = 0;
  // Runs one step past the end, so that the last label is checked like those before a dot.
  // "example.com." passes by its empty last label, while "a..b" and "." fail.
  for (size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      const size_t length = i - labelStart;
      // A trailing dot ends a fully qualified name; any other empty label is no name.
      if (length == 0 && !(i == host.size() && i > 0)) return false;
      if (length > 63) return false;
      if (length > 0 && (host[labelStart] == '-' || host[i - 1] == '-')) return false;
      labelStart = i + 1;
      continue;
    }
    const char c = host[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '-' && c != '_') return false;
  }
  return true;
}

bool IsIPv6Literal(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  std::string inner(host.substr(1, host.size() - 2));
  const size_t zone = inner.find('%');
  // inet_pton takes no zone, so "[fe80::1%eth0]" is tested as "fe80::1". The zone itself goes
  // unchecked.
  if (zone != std::string::npos) inner.resize(zone);
  in6_addr address{};
  return ::inet_pton(AF_INET6, inner.c_str(), &address) == 1;
}

}  // namespace

bool IsIPv4Literal(std::string_view text) {
  int parts = 0;
  size_t at = 0;
  // The bound includes the end, so that "1.2.3.4." yields an empty fifth part and fails. Without
  // the last dot, `at` becomes 8 for a length of 7 and the loop ends.
  while (at <= text.size()) {
    size_t end = text.find('.', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(at, end - at);
    // Three digits at most keep the value far from overflow. Leading zeros are refused because
    // some parsers read "010" as octal.
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    int value = 0;
    for (const char c : part) {
      if (!IsDigit(c)) return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255 || ++parts > 4) return false;
    at = end + 1;
  }
  return parts == 4;
}

AbsoluteUri AbsoluteUri::Parse(std::string_view text) {
  AbsoluteUri uri;
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) {
    throw UriError("Not an absolute URI: " + std::string(text));
  }
  for (const char c : text.substr(0, colon)) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
      throw UriError("Not an absolute URI: " + std::string(text));
    }
  }
  // Without an early exit, so that the loop takes many characters at a time.
  bool blank = false;
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
  // blanks.
  for (const char c : text) blank |= static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
  if (blank) throw UriError("A URI holds no blank or control character: " + std::string(text));
  uri.scheme = Lowered(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  // "mailto:a@b" ends here, with no host and port -1.
  if (!rest.starts_with("//")) return uri;

  rest.remove_prefix(2);
  // By hand: find_first_of searches its set once for every character.
  const auto authorityEnd = std::find_if(rest.begin(), rest.end(),
                                         [](char c) { return c == '/' || c == '?' || c == '#'; });
  std::string_view authority = rest.substr(0, static_cast<size_t>(authorityEnd - rest.begin()));
  // The last "@" ends the user info, so "u@v@host" leads to "host".
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  std::string_view port;
  // Handled apart, because the colons inside the brackets are no port separators.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) throw UriError("Unclosed IPv6 host: " + std::string(text));
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') throw UriError("Bad host: " + std::string(text));
      port = after.substr(1);
    }
    if (!IsIPv6Literal(host)) throw UriError("Bad IPv6 host: " + std::string(text));
  } else {
    const size_t portColon = authority.rfind(':');
    if (portColon != std::string_view::npos) {
      host = authority.substr(0, portColon);
      port = authority.substr(portColon + 1);
    }
  }
  if (!port.empty()) {
    // Five digits give at most 99999, which fits an int, so from_chars cannot fail below. An empty
    // port, as in "host:", never gets here and leaves -1.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) {
      throw UriError("Bad port: " + std::string(text));
    }
    std::from_chars(port.data(), port.data() + port.size(), uri.port);
    if (uri.port > 65535) throw UriError("Bad port: " + std::string(text));
  }

  if (host.empty()) {
    uri.hostKind = HostKind::None;
  } else if (host.front() == '[') {
    uri.host = Lowered(host);
    uri.hostKind = HostKind::IPv6;
  } else if (IsIPv4Literal(host)) {
    uri.host = std::string(host);
    uri.hostKind = HostKind::IPv4;
  } else if (IsDnsName(host)) {
    uri.host = Lowered(host);
    uri.hostKind = HostKind::Dns;
  } else {
    uri.host = std::string(host);
    uri.hostKind = HostKind::Other;
  }
  return uri;
}

}  // namespace net
