// The wall clock and the device's uptime, read through one source that tests can replace.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>

#include "platform/base/data/date_time.h"

namespace base {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual int64_t UnixMicroseconds() const = 0;
  virtual int64_t UptimeMicroseconds() const = 0;
  virtual int ZoneOffsetMinutes() const = 0;
  // The zone's offset outside daylight saving time.
  virtual int StandardZoneOffsetMinutes() const { return ZoneOffsetMinutes(); }
  // The zone's offset at another moment, in seconds since 1970.
  virtual int ZoneOffsetMinutesAt(int64_t /*unixSeconds*/) const { return ZoneOffsetMinutes(); }
};

// Safe on any thread.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  static int ZoneOffsetMinutes();
  static int StandardZoneOffsetMinutes();
  // What the zone's rules give for that moment, daylight saving time included.
  static int ZoneOffsetMinutesAt(DateTime moment);

  // Since the device started, sleep included. It never runs backwards and is never 0.
  static int64_t UptimeMilliseconds();
  static double UptimeSeconds();

  // Until the next ResetProcess. Replace it before anything reads it from another thread.
  static void Replace(std::shared_ptr<ClockSource> source);
};

// A clock that moves only when told to. Real-time delays follow it.
class ManualClock : public ClockSource {
 public:
  // Makes one and puts it in use.
  static std::shared_ptr<ManualClock> Install();
  // The same, starting at the system's time. Its zone offsets are those that the process's zone
  // rules give for the clock's own time, so they change with daylight saving as it moves on.
  static std::shared_ptr<ManualClock> InstallAtSystemTime();

  void Advance(double seconds);
  void SetUtc(DateTime now) { _unix = now.UnixMicroseconds(); }
  // A fixed offset, standard and current alike, whatever the date.
  void SetZoneOffsetMinutes(int minutes);

  int64_t UnixMicroseconds() const override { return _unix; }
  int64_t UptimeMicroseconds() const override { return _uptime; }
  int ZoneOffsetMinutes() const override;
  int StandardZoneOffsetMinutes() const override;
  int ZoneOffsetMinutesAt(int64_t unixSeconds) const override;

 private:
  std::time_t OwnTime() const;  // in whole seconds

  std::atomic<int64_t> _unix = 1'800'000'000'000'000;  // 2027-01-15 08:00:00 UTC
  std::atomic<int64_t> _uptime = 1'000'000'000;
  std::atomic<int> _zone = 0;
  std::atomic<bool> _followsZoneRules = false;
};

}  // namespace base
