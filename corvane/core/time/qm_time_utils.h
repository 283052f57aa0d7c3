// The SDK's clocks: Unix milliseconds from the wall clock, the device's uptime from the native
// bridge, conversions between date-times and Unix milliseconds, and server time, which each
// successful login sets and which uptime or wall-clock readings are turned into.
#pragma once

#include <cstdint>

#include "platform/base/data/date_time.h"
#include "platform/base/types/errors.h"

namespace QuenMoor::CorVane::Core {

// An argument error that names the parameter at fault.
class QMArgumentError : public base::ArgumentError {
 public:
  QMArgumentError(const std::string& message, std::string paramName)
      : ArgumentError(message), ParamName(std::move(paramName)) {}
  const std::string ParamName;
};

class QMTimeUtils {
 public:
  static constexpr int64_t MS_OF_SECOND = 1000;
  static constexpr int64_t MS_OF_MINUTES = 60000;
  static constexpr int64_t MS_OF_HOUR = 3600000;
  static constexpr int64_t MS_OF_DAY = 86400000;
  static const base::DateTime UnixEpoch;

  static int64_t CurrentUnixMs();
  // Any thread: a call into the native bridge.
  static int64_t GetUptime();

  // The calendar reading of `dateTime` in its own zone, as if it were UTC: a local reading gives
  // local wall-clock milliseconds. Before the epoch it throws, unless told not to.
  static int64_t DateTimeToUnixMs(const base::DateTime& dateTime, bool doNotThrow = false);
  // Throws an ArgumentError outside the years 1 to 9999, so a server's odd number cannot overflow.
  static base::DateTime UnixMsToDateTime(int64_t unixMs);

  // The login response's server time, in Unix ms.
  static void UpdateServerTime(int64_t serverTime);
  // Before the first login these warn and fall back on the device's clock.
  static int64_t UptimeToServerTime(int64_t uptime);
  static int64_t LocalDateTime2ServerTime(int64_t localTime);
  static int64_t ServerTimeFromUptimeNow();
  static int64_t ServerTimeFromLocalDateTimeNow();

  // Truncated toward zero; NaN gives 0 and what lies beyond the 64-bit range its nearest end.
  static int64_t MsOfSeconds(double seconds) { return Truncate(seconds * MS_OF_SECOND); }
  static int64_t MsOfMinutes(double minutes) { return Truncate(minutes * MS_OF_MINUTES); }
  static int64_t MsOfHours(double hours) { return Truncate(hours * MS_OF_HOUR); }
  static int64_t MsOfDays(double days) { return Truncate(days * MS_OF_DAY); }

 private:
  static int64_t Truncate(double milliseconds);
};

}  // namespace QuenMoor::CorVane::Core
