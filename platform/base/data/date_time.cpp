#include "platform/base/data/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "platform/base/types/errors.h"

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kFirstMillisecond = -62'135'596'800'000;
constexpr int64_t kLastMillisecond = 253'402'300'799'999;

void RequireInRange(bool inRange) {
  if (!inRange) throw ArgumentError("the date does not exist in the years 1 to 9999");
}

}  // namespace

DateTime DateTime::FromUnixMicroseconds(int64_t microseconds) {
  DateTime time;
  time._microseconds = microseconds;
  RequireInRange(microseconds >= kFirstMillisecond * 1000 &&
                 microseconds / 1000 <= kLastMillisecond);
  return time;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  RequireInRange(milliseconds >= kFirstMillisecond && milliseconds <= kLastMillisecond);
  return FromUnixMicroseconds(milliseconds * 1000);
}

DateTime DateTime::FromFields(const Fields& f, int zoneOffsetMinutes) {
  auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  RequireInRange(within(f.year, 1, 9999) && within(f.month, 1, 12) && within(f.day, 1, 31) &&
                 within(f.hour, 0, 23) && within(f.minute, 0, 59) && within(f.second, 0, 59) &&
                 within(f.millisecond, 0, 999));
  const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
  RequireInRange(date.ok());
  const auto time = chrono::sys_days(date) + chrono::hours(f.hour) +
                    chrono::minutes(int64_t{f.minute} - zoneOffsetMinutes) +
                    chrono::seconds(f.second) + chrono::milliseconds(f.millisecond);
  return FromUnixMilliseconds(time.time_since_epoch().count()).InZone(zoneOffsetMinutes);
}

DateTime DateTime::AddSeconds(double seconds) const {
  RequireInRange(std::abs(seconds) < 1e12);
  return FromUnixMicroseconds(_microseconds + std::llround(seconds * 1e6)).InZone(_zoneMinutes);
}

DateTime DateTime::InZone(int offsetMinutes) const {
  DateTime time = *this;
  time._zoneMinutes = offsetMinutes;
  return time;
}

int64_t DateTime::UnixMilliseconds() const {
  return chrono::floor<chrono::milliseconds>(chrono::microseconds(_microseconds)).count();
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(_microseconds - earlier._microseconds) / 1e6;
}

DateTime::Fields DateTime::GetFields() const {
  const auto local = chrono::milliseconds(UnixMilliseconds()) + chrono::minutes(_zoneMinutes);
  const auto days = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date{chrono::sys_days(days)};
  const int time = static_cast<int>((local - days).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          time / 3'600'000,
          time / 60'000 % 60,
          time / 1000 % 60,
          time % 1000};
}

std::string DateTime::Format(std::string_view pattern) const {
  const Fields fields = GetFields();
  std::string text;
  while (!pattern.empty()) {
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    auto number = [&](int value) { text += fmt::format("{:0{}}", value, run); };
    switch (pattern[0]) {
      case 'y':
        number(run <= 2 ? fields.year % 100 : fields.year);
        break;
      case 'M':
        number(fields.month);
        break;
      case 'd':
        number(fields.day);
        break;
      case 'H':
        number(fields.hour);
        break;
      case 'm':
        number(fields.minute);
        break;
      case 's':
        number(fields.second);
        break;
      case 'f':
        text += fmt::format("{:06}0", (_microseconds % 1'000'000 + 1'000'000) % 1'000'000)
                    .substr(0, run);
        break;
      case 'z':
        text += fmt::format("{}{:02}", _zoneMinutes < 0 ? '-' : '+', std::abs(_zoneMinutes) / 60);
        if (run > 2) text += fmt::format(":{:02}", std::abs(_zoneMinutes) % 60);
        break;
      default:
        text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace base
