#include "corvane/core/time/qm_time_utils.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/native/cor_vane_core_native.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<QMTimeUtils>()->WithPrefixTag("CorVane");
  return s_logger;
}

// The three values of one update, read and written together.
struct ServerTime {
  int64_t s_serverTime = 0;  // 0: not set
  int64_t s_uptime = 0;
  int64_t s_sysDateTime = 0;
};

struct ServerTimeState {
  std::mutex lock;
  ServerTime time;
};

ServerTime Read() {
  auto& state = base::Global<ServerTimeState>();
  std::lock_guard lock(state.lock);
  return state.time;
}

// A server's figures are outside input: the sums wrap as two's complement instead of overflowing.
int64_t Shift(int64_t reading, int64_t to, int64_t from) {
  return static_cast<int64_t>(static_cast<uint64_t>(reading) + static_cast<uint64_t>(to) -
                              static_cast<uint64_t>(from));
}

constexpr const char* kNotSet = "Server time not set!!! use sys datetime instead.";

}  // namespace

const base::DateTime QMTimeUtils::UnixEpoch = base::DateTime();

int64_t QMTimeUtils::CurrentUnixMs() { return DateTimeToUnixMs(base::Clock::UtcNow()); }

int64_t QMTimeUtils::GetUptime() { return CorVaneCoreNative::Instance()->GetUptime(); }

int64_t QMTimeUtils::DateTimeToUnixMs(const base::DateTime& dateTime, bool doNotThrow) {
  const int64_t wallMicroseconds =
      dateTime.UnixMicroseconds() + int64_t{dateTime.ZoneOffsetMinutes()} * 60'000'000;
  if (wallMicroseconds < UnixEpoch.UnixMicroseconds() && !doNotThrow) {
    throw QMArgumentError("DateTime value may not be before the epoch", "dateTime");
  }
  return wallMicroseconds / 1000;  // toward zero
}

base::DateTime QMTimeUtils::UnixMsToDateTime(int64_t unixMs) {
  return base::DateTime::FromUnixMilliseconds(unixMs);
}

void QMTimeUtils::UpdateServerTime(int64_t serverTime) {
  ServerTime time;
  time.s_uptime = GetUptime();
  time.s_sysDateTime = CurrentUnixMs();
  time.s_serverTime = serverTime;
  auto& state = base::Global<ServerTimeState>();
  std::lock_guard lock(state.lock);
  state.time = time;
}

int64_t QMTimeUtils::UptimeToServerTime(int64_t uptime) {
  const ServerTime time = Read();
  if (time.s_serverTime == 0) {
    Logger()->Warn(kNotSet);
    return CurrentUnixMs();
  }
  return Shift(uptime, time.s_serverTime, time.s_uptime);
}

int64_t QMTimeUtils::LocalDateTime2ServerTime(int64_t localTime) {
  const ServerTime time = Read();
  if (time.s_serverTime == 0) {
    Logger()->Warn(kNotSet);
    return localTime;
  }
  return Shift(localTime, time.s_serverTime, time.s_sysDateTime);
}

int64_t QMTimeUtils::ServerTimeFromUptimeNow() { return UptimeToServerTime(GetUptime()); }

int64_t QMTimeUtils::ServerTimeFromLocalDateTimeNow() {
  return LocalDateTime2ServerTime(CurrentUnixMs());
}

int64_t QMTimeUtils::Truncate(double milliseconds) {
  using Limits = std::numeric_limits<int64_t>;
  if (std::isnan(milliseconds)) return 0;
  if (milliseconds >= 9.2233720368547758e18) return Limits::max();
  if (milliseconds <= -9.2233720368547758e18) return Limits::min();
  return static_cast<int64_t>(milliseconds);
}

}  // namespace QuenMoor::CorVane::Core
