// The parts of an absolute URI that name where it leads: its scheme and its host, with the kind of
// host it is. Nothing is decoded or normalised beyond what telling the parts apart needs.
//
//   const net::AbsoluteUri uri = net::AbsoluteUri::Parse("https://cdn.example.test:8443/a.zip");
//   uri.scheme  // "https"
//   uri.host    // "cdn.example.test", HostKind::Dns
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types/errors.h"

namespace net {

// A text that is not an absolute URI.
class UriError : public base::ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

struct AbsoluteUri {
  enum class HostKind {
    None,  // no authority, or an empty host ("file:///x", "mailto:a@b")
    Dns,   // a name of dot-separated labels of letters, digits, "-" and "_"
    IPv4,  // four decimal numbers of 0 to 255
    IPv6,  // in brackets, which `host` keeps: "[::1]"
    Other  // anything else a registry name may hold
  };

  std::string scheme;  // lower-cased
  std::string host;    // as written; a DNS name lower-cased
  HostKind hostKind = HostKind::None;
  int port = -1;  // -1 when not written

  // Throws a UriError naming the fault.
  static AbsoluteUri Parse(std::string_view text);
};

// Whether the whole text is an IPv4 address in dotted decimal.
bool IsIPv4Literal(std::string_view text);

}  // namespace net
