#include "kq/time/mtime.h"
#include "kq/time/time_settings.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeTime(base::Registry& types) {
  types.Settings<TimeSettings>("kqTime")
      .Field("timestampHost", &TimeSettings::timestampHost)
      .Field("sysTimeHost", &TimeSettings::sysTimeHost);
  types.Statics("kq.Util")
      .Static("SyncUTCTime", &Util::SyncUTCTime)
      .StaticProperty("UTCTime", &Util::UTCTime)
      .StaticProperty("TimeZone", &Util::TimeZone);
}

}  // namespace kq
