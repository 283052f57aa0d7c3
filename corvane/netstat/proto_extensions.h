// Fills the address fields of a network event from the address it went to.
#pragma once

#include <memory>
#include <string>

#include "corvane/netstat/msg_to_write.h"

namespace QuenMoor::CorVane::NetStat {

class ProtoExtensions {
 public:
  // `URL`, `ProtoType` (the scheme) and `SrvDomain` at once. For a DNS name the server address
  // (`SrvIP`, its first IPv4 address) and `DNSResolveTime` follow from a lookup started on the
  // main thread, which the record's writer waits for; an IP literal or any other host is both the
  // domain and the address. A text that is no absolute URI throws net::UriError with only `URL`
  // set.
  static void SetUrlInfo(const std::shared_ptr<SharedNetworkEvent>& event, const std::string& url);
};

}  // namespace QuenMoor::CorVane::NetStat
