// The UTC clock that the player cannot move: the time that an outside service gave at the last
// synchronisation, advanced by a steady stopwatch. Until a synchronisation has succeeded the
// device clock stands in. The services are settings, so none is asked unless one is named.
#pragma once

#include <optional>
#include <string_view>

#include "kq/core/module.h"

namespace kq {

class MTime : public ObjectEx {
 public:
  // Asks the services in turn. An asynchronous send gets the outcome: true when this or an
  // earlier synchronisation succeeded. A synchronous send does not wait and gets false.
  base::Task<> OnSync(NoticeResult& result);
  // Milliseconds since 1970 UTC.
  void OnUTC(NoticeResult& result);

  double UTCTime() const;
  bool IsSynchronised() const { return lifewatch.has_value(); }

  // The times that the two kinds of answer carry, given the round trip in whole milliseconds;
  // nothing for an answer of another shape.
  static std::optional<double> ReadTimestampAnswer(std::string_view answer, int64_t roundTrip);
  static std::optional<double> ReadSysTimeAnswer(std::string_view answer, int64_t roundTrip);

  double utcTime = 0;  // ms since 1970 UTC at the last success
  // The uptime in ms at the last success: the stopwatch runs from there.
  std::optional<int64_t> lifewatch;
};

void DescribeTimeModule(Library& library);

namespace Util {

// Starts a synchronisation and returns at once.
void SyncUTCTime();
// Milliseconds since 1970 UTC.
double UTCTime();
// The device's standard offset from UTC in hours, daylight saving not applied.
double TimeZone();

}  // namespace Util
}  // namespace kq
