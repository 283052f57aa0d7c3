/*
 * Answers questions about wall time, uptime and zone offset from one source kept in process-wide
 * state. Clock's static functions pass each query to that source, which is the system's clock
 * until Replace puts in another. ManualClock holds its own two times and takes its zone offset
 * either from a fixed number or from the same zone helpers that the system clock uses. Advancing
 * it also completes delays that have come due.
 */
#include "platform/base/system/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"

namespace base {
namespace {

// The process's zone rules at a moment: the offset then, and the offset outside daylight saving
// time in that year. Daylight saving time only ever adds, so the standard offset is the smaller
// of midwinter's and midsummer's, whichever hemisphere the zone lies in.
int OffsetMinutesAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // tm_gmtoff counts seconds east of UTC, so zones to the west are negative: -18000 gives -300.
  return static_cast<int>(local.tm_gmtoff / 60);
}

int StandardOffsetMinutesAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // Starting from the current offset leaves a usable answer even if both probes fail.
  long smallest = local.tm_gmtoff;
  for (const int month : {0, 6}) {
    std::tm probe{};
    // Probes the same local year, because a zone's rules can differ from year to year.
    probe.tm_year = local.tm_year;
    probe.tm_mon = month;
    probe.tm_mday = 15;
    probe.tm_hour = 12;
    // Lets mktime work out for itself whether daylight saving time applies on that date.
    probe.tm_isdst = -1;
    const std::time_t then = std::mktime(&probe);
    std::tm reading{};
    if (then != -1 && localtime_r(&then, &reading))
      smallest = std::min(smallest, reading.tm_gmtoff);
  }
  // With 3600 in January and 7200 in July, the result is 60 all year.
  return static_cast<int>(smallest / 60);
}

class SystemClock : public ClockSource {
 public:
  int64_t UnixMicroseconds() const override { return Read(CLOCK_REALTIME); }
  // CLOCK_MONOTONIC would stand still while the device is suspended.
  int64_t UptimeMicroseconds() const override { return Read(CLOCK_BOOTTIME); }
  int ZoneOffsetMinutes() const override { return OffsetMinutesAt(std::time(nullptr)); }
  int StandardZoneOffsetMinutes() const override {
    return StandardOffsetMinutesAt(std::time(nullptr));
  }
  int ZoneOffsetMinutesAt(int64_t unixSeconds) const override {
    return OffsetMinutesAt(static_cast<std::time_t>(unixSeconds));
  }

 private:
  static int64_t Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Widened before multiplying, so a 32-bit tv_sec cannot overflow. 2 s and 500,000,999 ns give
    // 2,500,000.
    return int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
  }
};

struct ClockState {
  std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
};

const ClockSource& Source() { return *Global<ClockState>().source; }

}  // namespace

DateTime Clock::UtcNow() { return DateTime::FromUnixMicroseconds(Source().UnixMicroseconds()); }
DateTime Clock::LocalNow() { return UtcNow().InZone(ZoneOffsetMinutes()); }
int Clock::ZoneOffsetMinutes() { return Source().ZoneOffsetMinutes(); }
int Clock::StandardZoneOffsetMinutes() { return Source().StandardZoneOffsetMinutes(); }
int Clock::ZoneOffsetMinutesAt(DateTime moment) {
  const int64_t microseconds = moment.UnixMicroseconds();
  // Division cuts towards zero, so negative values are shifted first: -1 microsecond becomes
  // second -1, not 0.
  return Source().ZoneOffsetMinutesAt((microseconds >= 0 ? microseconds : microseconds - 999'999) /
                                      1'000'000);
}
int64_t Clock::UptimeMilliseconds() { return Source().UptimeMicroseconds() / 1000; }
double Clock::UptimeSeconds() { return static_cast<double>(Source().UptimeMicroseconds()) / 1e6; }

void Clock::Replace(std::shared_ptr<ClockSource> source) {
  Global<ClockState>().source = std::move(source);
}

std::shared_ptr<ManualClock> ManualClock::Install() {
  auto clock = std::make_shared<ManualClock>();
  Clock::Replace(clock);
  return clock;
}

std::shared_ptr<ManualClock> ManualClock::InstallAtSystemTime() {
  // Read directly, because Install makes Clock answer from the new manual clock. Only the wall
  // time is taken over; uptime keeps its fixed start.
  const SystemClock system;
  auto clock = Install();
  clock->SetUtc(DateTime::FromUnixMicroseconds(system.UnixMicroseconds()));
  clock->_followsZoneRules = true;
  return clock;
}

void ManualClock::SetZoneOffsetMinutes(int minutes) {
  // Stored before the flag is cleared, so a thread that sees the flag off also sees the new
  // offset.
  _zone = minutes;
  _followsZoneRules = false;
}

int ManualClock::ZoneOffsetMinutes() const {
  return _followsZoneRules ? OffsetMinutesAt(OwnTime()) : _zone.load();
}

int ManualClock::StandardZoneOffsetMinutes() const {
  return _followsZoneRules ? StandardOffsetMinutesAt(OwnTime()) : _zone.load();
}

int ManualClock::ZoneOffsetMinutesAt(int64_t unixSeconds) const {
  return _followsZoneRules ? OffsetMinutesAt(static_cast<std::time_t>(unixSeconds)) : _zone.load();
}

std::time_t ManualClock::OwnTime() const {
  // Loaded once, so that the sign test and the division use the same value even if another thread
  // moves the clock.
  const int64_t microseconds = _unix;
  // Rounded down, also before 1970.
  return static_cast<std::time_t>((microseconds >= 0 ? microseconds : microseconds - 999'999) /
                                  1'000'000);
}

void ManualClock::Advance(double seconds) {
  const int64_t microseconds = std::llround(seconds * 1e6);
  _unix += microseconds;
  _uptime += microseconds;
  // Comes last, so that whatever this releases already reads the new time.
  detail::FinishDueDelays();
}

}  // namespace base
