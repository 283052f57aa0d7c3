// An instant between the years 1 and 9999, with the zone in which its calendar fields are read.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class DateTime {
 public:
  struct Fields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  // 1970-01-01 00:00:00 UTC.
  DateTime() = default;

  // These throw for a date that does not exist or lies outside the years 1 to 9999.
  static DateTime FromUnixMicroseconds(int64_t microseconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromFields(const Fields& fields, int zoneOffsetMinutes = 0);
  DateTime AddSeconds(double seconds) const;

  // The same instant, read in another zone.
  DateTime InZone(int offsetMinutes) const;

  int64_t UnixMicroseconds() const { return _microseconds; }
  int64_t UnixMilliseconds() const;
  double SecondsSince(DateTime earlier) const;
  int ZoneOffsetMinutes() const { return _zoneMinutes; }
  Fields GetFields() const;

  // Fills in yyyy, yy, MM, dd, HH, mm, ss, f to ffffff, zz ("+08") and zzz ("+08:00"); a single
  // M, d, H, m or s has no leading zero. Every other character stands for itself.
  std::string Format(std::string_view pattern) const;
  std::string ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

  bool operator==(const DateTime& other) const { return _microseconds == other._microseconds; }
  auto operator<=>(const DateTime& other) const { return _microseconds <=> other._microseconds; }

 private:
  int64_t _microseconds = 0;
  int _zoneMinutes = 0;
};

}  // namespace base
