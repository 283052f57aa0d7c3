#include <atomic>

#include "kq/kq_library.h"
#include "kq/time/mtime.h"
#include "kq/time/time_settings.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/logged.h"
#include "tests/kq/loopback.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

constexpr char kTimestamp[] = "/rest/api3.do";
constexpr char kSysTime[] = "/getSysTime.do";

class TimeSyncTest : public ProcessTest {
 protected:
  TimeSyncTest() : clock(base::ManualClock::Install()) {
    base::Types().Include(DescribeKq);
    Util::Init();
  }

  // Both services on one server; each answers its body after `roundTrip` ms of the clock.
  std::string Serve(std::string timestamp, std::string sysTime) {
    const auto answer = [this](std::string body) {
      return [this, body](const httplib::Request& in, httplib::Response& out) {
        asked += in.path + (in.has_param("api") ? "?api=" + in.get_param_value("api") : "") + " ";
        clock->Advance(roundTrip / 1000.0);
        if (body.empty()) {
          out.status = 500;
        } else {
          out.set_content(body, "application/json");
        }
      };
    };
    http.server.Get(kTimestamp, answer(std::move(timestamp)));
    http.server.Get(kSysTime, answer(std::move(sysTime)));
    return http.Start();
  }
  Value Sync() { return Await(Util::NotifyAsync(GID::ni_time_sync)); }

  std::shared_ptr<base::ManualClock> clock;
  std::atomic<int> roundTrip = 0;
  std::string asked;
  kqtest::Loopback http;  // last, so that its handlers stop before what they touch goes
};

TEST_F(TimeSyncTest, AnswersOfBothFormsGiveTheTimeHalfARoundTripLater) {
  const auto stamp = [](std::string t, std::string ret = "SUCCESS::ok") {
    return "{\"api\":\"x\",\"ret\":[\"" + ret + "\"],\"data\":{\"t\":\"" + t + "\"}}";
  };
  const struct {
    std::string answer;
    int64_t roundTrip;
    std::optional<double> time;
  } timestamps[] = {
      {stamp("1000"), 301, 1150},
      {stamp("1000", "FAIL_SYS_TOKEN_EXOIRED::expired"), 10, std::nullopt},
      {stamp("10x"), 10, std::nullopt},
      {"{\"ret\":[],\"data\":{\"t\":\"5\"}}", 10, std::nullopt},
      {"{\"ret\":[\"SUCCESS\"],\"data\":{\"t\":5}}", 10, std::nullopt},  // a number, not a text
      {"not json", 10, std::nullopt},
  };
  for (const auto& c : timestamps) {
    EXPECT_EQ(MTime::ReadTimestampAnswer(c.answer, c.roundTrip), c.time) << c.answer;
  }
  const struct {
    std::string answer;
    std::optional<double> time;
  } sysTimes[] = {
      {"{\"sysTime1\":\"19700101080000\"}", 50},
      {"{\"sysTime2\":\"1970-01-01 08:00:01\",\"sysTime1\":\"19700101080000\"}", 1050},
      {"{\"sysTime2\":\"1970/1/1T8:00:02.5\"}", 2550},
      {"{\"sysTime2\":\"soon\",\"sysTime1\":\"19700101080003\"}", 3050},
      {"{\"sysTime1\":\"1970010108000\"}", std::nullopt},
      {"{\"sysTime1\":\"19701301080000\"}", std::nullopt},  // no thirteenth month
      {"{\"sysTime2\":\"1970-01-01 08:00:01 later\"}", std::nullopt},
  };
  for (const auto& c : sysTimes) {
    EXPECT_EQ(MTime::ReadSysTimeAnswer(c.answer, 100), c.time) << c.answer;
  }
}

TEST_F(TimeSyncTest, ASuccessfulSyncReplacesTheDeviceClockWithAStopwatch) {
  const std::string root =
      Serve("{\"ret\":[\"SUCCESS::ok\"],\"data\":{\"t\":\"1000\"}}", "{\"sysTime1\":\"x\"}");
  base::Settings<TimeSettings>() = {.timestampHost = root, .sysTimeHost = root};
  clock->SetUtc(base::DateTime::FromUnixMilliseconds(5'000'000));
  EXPECT_EQ(Util::UTCTime(), 5'000'000);
  clock->SetUtc(base::DateTime::FromUnixMilliseconds(7'000'000));  // the player moves it
  EXPECT_EQ(Util::UTCTime(), 7'000'000);

  roundTrip = 301;
  EXPECT_EQ(Sync(), Value(true));
  EXPECT_EQ(asked, "/rest/api3.do?api=mtop.common.getTimestamp ");
  EXPECT_EQ(Util::UTCTime(), 1150);
  clock->SetUtc(base::DateTime::FromUnixMilliseconds(9'000'000));
  clock->Advance(2);
  EXPECT_EQ(Util::UTCTime(), 3150);
}

TEST_F(TimeSyncTest, TheSecondServiceIsAskedWhenTheFirstFailsOrIsSilent) {
  kqtest::BlackHole silent;
  const std::string root =
      Serve("{\"ret\":[\"FAIL::no\"],\"data\":{\"t\":\"1\"}}", "{\"sysTime1\":\"19700101080000\"}");
  roundTrip = 100;
  base::Settings<TimeSettings>() = {.timestampHost = root, .sysTimeHost = root};
  EXPECT_EQ(Sync(), Value(true));
  EXPECT_EQ(asked, "/rest/api3.do?api=mtop.common.getTimestamp /getSysTime.do ");
  EXPECT_EQ(Util::UTCTime(), 50);

  // A service that never answers gives up after five seconds of ticks.
  asked.clear();
  base::Settings<TimeSettings>().timestampHost = silent.url.substr(0, silent.url.rfind('/'));
  auto sync = Util::NotifyAsync(GID::ni_time_sync);
  Util::Notify(GID::nb_timer, 4999.0);
  EXPECT_EQ(asked, "");
  Util::Notify(GID::nb_timer, 1.0);
  EXPECT_EQ(Await(sync), Value(true));
  EXPECT_EQ(asked, "/getSysTime.do ");
}

TEST_F(TimeSyncTest, FailuresKeepWhatWasThereAndNoHostMeansNoQuestion) {
  // Nothing is named by default: the device clock stays, and nothing waits.
  auto unnamed = Util::NotifyAsync(GID::ni_time_sync);
  EXPECT_TRUE(unnamed.IsDone());
  EXPECT_EQ(unnamed.Result(), Value(false));

  const std::string root = Serve("", "");  // both answer 500
  base::Settings<TimeSettings>() = {.timestampHost = root, .sysTimeHost = root};
  EXPECT_EQ(Sync(), Value(false));
  EXPECT_EQ(Util::UTCTime(), clock->UnixMicroseconds() / 1000.0);
  EXPECT_EQ(kqtest::TakeKqErrors().size(), 2u);

  auto& module = *Util::Instance<MTime>();
  module.utcTime = 42;
  module.lifewatch = base::Clock::UptimeMilliseconds();
  EXPECT_EQ(Sync(), Value(true));  // an earlier success still holds
  EXPECT_EQ(Util::UTCTime(), 42);
  kqtest::TakeKqErrors();
}

TEST_F(TimeSyncTest, SyncUTCTimeReturnsAtOnceAndLeavesItsRecordAlone) {
  const std::string root = Serve("{\"ret\":[\"SUCCESS\"],\"data\":{\"t\":\"77\"}}", "");
  base::Settings<TimeSettings>() = {.timestampHost = root};
  Util::SyncUTCTime();
  const auto module = Util::Instance<MTime>();
  RunUntil([&] { return module->IsSynchronised(); });  // sends no notice meanwhile
  // The record went back to its pool; had the routine written to it, this would say true.
  EXPECT_EQ(Util::Notify(GID::ni_http_max, 5), Value());
  EXPECT_EQ(Util::UTCTime(), 77);
}

TEST_F(TimeSyncTest, ScriptsReadTheClocks) {
  clock->SetUtc(base::DateTime::FromUnixMilliseconds(123'456));
  script::State lua;
  lua.DoString("kq.Util.SyncUTCTime()");
  EXPECT_EQ(lua.DoString("return kq.Util.UTCTime"), Value(123'456.0));
  EXPECT_EQ(lua.DoString("local z = kq.Util.TimeZone return z >= -12 and z <= 14"), Value(true));
  EXPECT_EQ(lua.DoString("return kq.Util.TimeRunning >= 0"), Value(true));
}

}  // namespace
