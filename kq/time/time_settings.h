// The section "kqTime" of the settings: the services that the UTC clock asks. An empty host is
// never asked, so by default the device clock stands in.
#pragma once

#include <string>

namespace kq {

struct TimeSettings {
  // "https://host[:port]" of a service that answers "/rest/api3.do?api=mtop.common.getTimestamp"
  // with the time as milliseconds since 1970.
  std::string timestampHost;
  // The same for a service that answers "/getSysTime.do" with its local time in UTC+8.
  std::string sysTimeHost;
};

}  // namespace kq
