/*
 * Checks the conversions between date-times, uptime and server time, and a stopwatch that sums
 * named tasks. The fixture replaces the clock with a manual one before each test body, so time
 * moves just when a test advances it and exact millisecond figures can be compared. The server
 * time is state shared by the static time functions: until UpdateServerTime is called they fall
 * back to the system clock and log a warning, which the fixture counts from the captured log
 * lines.
 */
#include <cmath>
#include <limits>

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/core/time/qm_time_utils.h"
#include "platform/base/system/clock.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

// Expected values rest on the manual clock standing at Unix time 1'800'000'000'000 ms when a test
// begins.
class TimeTest : public ProcessTest {
 protected:
  TimeTest() : clock(base::ManualClock::Install()) {}
  int Warnings() {
    int count = 0;
    for (const auto& line : LogLines()) {
      // Only the end of the line is compared, so whatever the logger puts before the level does
      // not matter.
      count += line.ends_with(
          "[Warning][CorVane][QMTimeUtils] Server time not set!!! use sys "
          "datetime instead.");
    }
    return count;
  }
  std::shared_ptr<base::ManualClock> clock;
};

TEST_F(TimeTest, DateTimesConvertByTheirCalendarReadingAndNeverOverflow) {
  EXPECT_EQ(QMTimeUtils::DateTimeToUnixMs(base::DateTime()), 0);
  // One millisecond before the epoch: refused by default, and -1 when the second argument allows
  // negative results.
  const auto justBefore = base::DateTime::FromFields({1969, 12, 31, 23, 59, 59, 999});
  EXPECT_ERROR(QMTimeUtils::DateTimeToUnixMs(justBefore),
               "DateTime value may not be before the epoch");
  EXPECT_EQ(QMTimeUtils::DateTimeToUnixMs(justBefore, true), -1);
  // A local reading gives local wall-clock milliseconds.
  const auto local = base::DateTime::FromFields({1970, 1, 1, 8, 0, 0, 0}, 8 * 60);
  // 08:00 at an offset of +8 hours is the epoch instant itself, yet the result is 8 hours: the
  // offset is not subtracted.
  EXPECT_EQ(QMTimeUtils::DateTimeToUnixMs(local), 8 * QMTimeUtils::MS_OF_HOUR);
  EXPECT_EQ(QMTimeUtils::CurrentUnixMs(), 1'800'000'000'000);

  EXPECT_EQ(QMTimeUtils::UnixMsToDateTime(1'800'000'000'000).ToString(), "2027-01-15 08:00:00");
  // Outside the years 1 to 9999, such as what a server's huge figure would give, it throws.
  for (const int64_t odd : {std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::min(), int64_t{253402300800000}}) {
    EXPECT_THROW(QMTimeUtils::UnixMsToDateTime(odd), base::ArgumentError) << odd;
  }

  EXPECT_EQ(QMTimeUtils::MsOfMinutes(1.5), 90000);
  // Fractions are cut toward zero: 0.9 ms gives 0 and -1.9 ms gives -1, where rounding down would
  // give -2.
  EXPECT_EQ(QMTimeUtils::MsOfSeconds(0.0009), 0);
  EXPECT_EQ(QMTimeUtils::MsOfSeconds(-0.0019), -1);
  EXPECT_EQ(QMTimeUtils::MsOfDays(2), 2 * QMTimeUtils::MS_OF_DAY);
  // NaN becomes 0 and a product too large for 64 bits stops at the maximum, so no undefined cast
  // is reached.
  EXPECT_EQ(QMTimeUtils::MsOfHours(std::nan("")), 0);
  EXPECT_EQ(QMTimeUtils::MsOfDays(1e300), std::numeric_limits<int64_t>::max());
}

TEST_F(TimeTest, ServerTimeFollowsTheLastLoginAndWarnsBeforeIt) {
  // With no server time yet, the uptime passed in is ignored and the system time comes back, while
  // a local time is returned unchanged. Each call logs one warning, hence 2.
  EXPECT_EQ(QMTimeUtils::UptimeToServerTime(5), 1'800'000'000'000);
  EXPECT_EQ(QMTimeUtils::LocalDateTime2ServerTime(77), 77);
  EXPECT_EQ(Warnings(), 2);

  // Read at the same clock instant as the update below, so this uptime corresponds to server time
  // 1'000'000 and 300 ms more gives 1'000'300.
  const int64_t uptime = QMTimeUtils::GetUptime();
  QMTimeUtils::UpdateServerTime(1'000'000);
  EXPECT_EQ(QMTimeUtils::UptimeToServerTime(uptime + 300), 1'000'300);
  EXPECT_EQ(QMTimeUtils::LocalDateTime2ServerTime(1'800'000'000'500), 1'000'500);
  // Advancing moves uptime and local time together, so both routes must agree on 2000 ms more.
  clock->Advance(2);
  EXPECT_EQ(QMTimeUtils::ServerTimeFromUptimeNow(), 1'002'000);
  EXPECT_EQ(QMTimeUtils::ServerTimeFromLocalDateTimeNow(), 1'002'000);
  EXPECT_EQ(Warnings(), 2);

  // Odd server figures wrap instead of overflowing.
  QMTimeUtils::UpdateServerTime(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(QMTimeUtils::UptimeToServerTime(QMTimeUtils::GetUptime() + 1),
            std::numeric_limits<int64_t>::min());
}

TEST_F(TimeTest, AStopWatchSumsItsTasksAndSummarisesThem) {
  QMStopWatch watch("load");
  EXPECT_ERROR(watch.Stop(), "Can't stop StopWatch: it's not running");
  EXPECT_ERROR(watch.GetLastTaskTimeMillis(), "No tasks run: can't get last task interval");
  EXPECT_ERROR(watch.GetLastTaskName(), "No tasks run: can't get last task name");
  EXPECT_ERROR(watch.GetLastTaskInfo(), "No tasks run: can't get last task info");
  EXPECT_EQ(watch.ToString(), "StopWatch 'load': running time (millis) = 0");

  watch.Start("config");
  // The refused start must leave "config" running: the 250 ms that follow are still credited to it
  // below.
  EXPECT_ERROR(watch.Start(), "Can't start StopWatch: it's already running");
  clock->Advance(0.25);
  // Stop returns the watch, which allows chaining, and the clock stands still between the two
  // calls, so no time is lost between tasks.
  watch.Stop().Start("bundles");
  clock->Advance(0.75);
  watch.Stop();
  EXPECT_EQ(watch.GetTaskCount(), 2);
  EXPECT_EQ(watch.GetTotalTimeMillis(), 1000);
  EXPECT_EQ(watch.GetTotalTimeSeconds(), 1.0);
  EXPECT_EQ(watch.GetLastTaskTimeMillis(), 750);
  EXPECT_EQ(watch.GetLastTaskName(), "bundles");
  EXPECT_EQ(watch.GetLastTaskInfo().GetTimeSeconds(), 0.75);
  EXPECT_EQ(watch.ToString(),
            "StopWatch 'load': running time (millis) = 1000; [config] took 250  = 25.00%; "
            "[bundles] took 750  = 75.00%");
  EXPECT_EQ(watch.PrettyPrint(),
            "StopWatch 'load': running time (millis) = 1000\n"
            "-----------------------------------------\n"
            "ms     %     Task name\n"
            "-----------------------------------------\n"
            "  250  25.00%  config\n"
            "  750  75.00%  bundles\n");

  // From here a task still raises the count to 3 but is not recorded, so the list stays at the two
  // earlier entries.
  watch.SetKeepTaskList(false);
  watch.Start().Stop();
  EXPECT_EQ(watch.GetTaskCount(), 3);
  EXPECT_ERROR(watch.GetTaskInfo(), "Task info is not being kept!");
  EXPECT_EQ(watch.TaskList.size(), 2u);
  EXPECT_THAT(watch.ToString(), testing::EndsWith("; no task info kept"));
  EXPECT_THAT(watch.PrettyPrint(), testing::EndsWith("\nNo task info kept"));

  QMStopWatch instant;
  instant.Start("nothing").Stop();
  // The share is 0 of 0 ms, which has no percentage and must print as NaN rather than fail.
  EXPECT_THAT(instant.ToString(), testing::EndsWith("took 0  = NaN"));
}

}  // namespace
