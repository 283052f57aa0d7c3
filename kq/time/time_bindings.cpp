/*
 * Registers the settings section "kqTime" and adds the clock's functions to kq.Util, the static
 * group that DescribeText also fills.
 */
#include "kq/time/mtime.h"
#include "kq/time/time_settings.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeTime(base::Registry& types) {
  types.Settings<TimeSettings>("kqTime")
      .Field("timestampHost", &TimeSettings::timestampHost)
      .Doc(
          "\"https://host[:port]\" of a service that gives the time in milliseconds since 1970; "
          "empty for none.")
      .Field("sysTimeHost", &TimeSettings::sysTimeHost)
      .Doc("The same for a service that gives its local time in UTC+8.");
  // The two times are properties, read without a call; SyncUTCTime stays a function because it
  // starts work.
  types.Statics("kq.Util")
      .Static("SyncUTCTime", &Util::SyncUTCTime)
      .StaticProperty("UTCTime", &Util::UTCTime)
      .StaticProperty("TimeZone", &Util::TimeZone);
}

}  // namespace kq
