/*
 * Runs the statistics writer on a manual clock and reads back from the disk what it wrote. A test
 * queues events, lets the writer's loop make a pass and compares the record types in "out" and in
 * the rotated ".tmp" files. Types 2, 1 and 3 in that order are a file's header, 6 is an
 * application event, and a 3 further on is a runtime record. Stored versions and a leftover "out"
 * must be in place before the loop starts, because its first pass decides what becomes of them.
 */
#include <cstdlib>
#include <ctime>

#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/netstat/device_info_collector.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_info_writer.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "corvane/proto/struct.pb.h"
#include "platform/engine/device/preferences.h"
#include "tests/corvane/netstat/netstat_test.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;
using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

class StatFilesTest : public NetStatTest {
 protected:
  ~StatFilesTest() override { NetStatInfoWriter::DestroyInstance(); }

  // Events whose records are `bytes` long.
  static void Queue(int count, size_t bytes = 40) {
    // `bytes` must be at least 27, as the subtraction below is unsigned: 40 gives a name of 13
    // characters, while 26 would wrap round to a huge length and make std::string throw.
    for (int i = 0; i < count; ++i) {
      Proto::AppEvent event;
      event.set_eventname(std::string(bytes - 16 - 2 - 2 - 7, 'e'));
      event.set_eventtype(Proto::AppEventTypeTag);
      MsgQueue::Instance()->AddAppEvent(event);
    }
  }

  // Starts the loop and runs until its first pass has ended.
  void Start() {
    loop = NetStatInfoWriter::Instance()->RunLoop();
    // The wait also ends when the loop itself ends, so that a writer that fails shows its own
    // error through ThrowIfFailed instead of a wait in vain.
    RunUntil([&] { return NetStatInfoWriter::Instance()->passes() >= 1 || loop.IsDone(); });
    loop.IsDone() ? loop.ThrowIfFailed() : void();
  }
  // The next pass, ten seconds on.
  void NextPass() {
    // The count is read before the clock moves, so a pass that ends early in the wait still counts
    // as the next one.
    const uint64_t before = NetStatInfoWriter::Instance()->passes();
    clock->Advance(NetStatInfoWriter::kPassPauseSeconds);
    RunUntil([&] { return NetStatInfoWriter::Instance()->passes() > before; });
  }
  // The writer of another run, on the same folder.
  void NewWriter() {
    // The order matters: the old loop has to end before the queue is emptied, or it could still
    // take records from it. Emptying the queue keeps events that one case left waiting out of the
    // next case's file.
    NetStatInfoWriter::DestroyInstance();
    RunUntil([&] { return loop.IsDone(); });
    while (MsgQueue::Instance()->Shift()) {
    }
  }

  std::string Out() const { return StatDir("out"); }
  std::vector<std::string> Finished() const {
    std::vector<std::string> names;
    for (const auto& name : Names()) {
      if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
  }
  // An "out" as a previous run left it: header and `events` records.
  void LeaveOut(int events) {
    std::string bytes;
    for (int type : {2, 1, 3}) bytes += Record(type, "");
    for (int i = 0; i < events; ++i) bytes += Record(6, "\x0a\x01x");
    WriteFile("data/corvane/netstat/out", bytes);
  }
  // Builds a record byte by byte: four 32-bit words, low byte first, then the body. Type 6 with a
  // body of 3 bytes gives the words 4, 3, 6 and 0, which makes 19 bytes in all. Tests cut such
  // strings at chosen places to imitate a write that was broken off.
  static std::string Record(int32_t type, std::string_view body) {
    std::string bytes;
    for (int32_t word : {4, static_cast<int32_t>(body.size()), type, 0}) {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((word >> (8 * i)) & 0xff);
    }
    return bytes + std::string(body);
  }
  // The SDK version stored is the current one, so `app` alone decides whether the writer sees an
  // update: "1.0.0" is the running version, and another value makes the first pass rotate the
  // file.
  void SaveVersions(const std::string& app) {
    Preferences::SetString(NetStatInfoWriter::kSdkVersionKey, "0.0.4");
    Preferences::SetString(NetStatInfoWriter::kAppVersionKey, app);
  }

  base::Task<> loop;
};

TEST_F(StatFilesTest, AFreshInstallationMakesTheFolderStoresTheVersionsAndStartsAFile) {
  Queue(2);
  Start();
  EXPECT_THAT(Names(), ElementsAre("out"));
  EXPECT_THAT(Types(Out()), ElementsAre(2, 1, 3, 6, 6));
  const auto records = ParseRecords(base::files::Read(Out()));
  EXPECT_EQ(Proto::Parse<Proto::AppInfo>(records[1].body).sdkversion(), "0.0.4");
  EXPECT_EQ(Preferences::GetString("CorVane.SDKVersion"), "0.0.4");
  EXPECT_EQ(Preferences::GetString("CorVane.APPVersion"), "1.0.0");
  EXPECT_EQ(CountLines("NetStat SDK or App version changed"), 1);
  EXPECT_EQ(CountLines("Recreate out file."), 0);

  // The first pass that finds a file under way adds one runtime record, behind what waits.
  Queue(1);
  NextPass();
  NextPass();
  EXPECT_THAT(Types(Out()), ElementsAre(2, 1, 3, 6, 6, 6, 3));
  EXPECT_EQ(CountLines("write networkInfo"), 1);
  EXPECT_FALSE(loop.IsDone());
  // Asking for the loop again while it runs gives the same task, not a second loop on the same
  // file.
  EXPECT_EQ(NetStatInfoWriter::Instance()->RunLoop(), loop);
}

TEST_F(StatFilesTest, AFileGrowsPastItsLimitByOneRecordAtMostAndIsThenRotated) {
  SaveVersions("1.0.0");
  Queue(20, 200);
  Start();
  // The header's records are small; 200-byte records go on while the position is at most 3000.
  const uint64_t size = base::files::Size(Out());
  EXPECT_GT(size, 3000u);
  EXPECT_LE(size, 3200u);
  EXPECT_GT(MsgQueue::Instance()->count(), 0u);
  // What the first file did not take: had it held 17 records, 14 of them events, 6 would be left.
  // The second file then has 3 + 6 records and no further runtime record, since its new header
  // already carries one.
  const size_t left = 20 - (Types(Out()).size() - 3);
  NextPass();
  ASSERT_EQ(Finished().size(), 1u);
  EXPECT_EQ(Types(StatDir(Finished()[0])).size(), 3 + (20 - left));
  const std::vector<int32_t> types = Types(Out());
  ASSERT_EQ(types.size(), 3 + left);
  EXPECT_THAT(std::vector<int32_t>(types.begin(), types.begin() + 3), ElementsAre(2, 1, 3));
}

TEST_F(StatFilesTest, AgeAndEmptinessDecideWhatAPreviousRunsFileBecomes) {
  struct Case {
    const char* name;
    int events;         // -1: an empty file
    double ageSeconds;  // since the file was made
    int64_t sizeLimit;
    size_t finished;  // rotated files after the first pass
    std::vector<int32_t> out;
  };
  // Only a file that is kept gets the trailing 3; a new one has it in its header. An old file with
  // records is rotated, but an empty one is replaced without leaving a finished file. With a limit
  // of 0 the queued event finds no room even behind the new header, so "out" ends at 2, 1, 3.
  for (const Case& c : std::vector<Case>{
           {"young", 2, 0, 3000, 0, {2, 1, 3, 6, 6, 6, 3}},
           {"old", 2, 7260, 3000, 1, {2, 1, 3, 6}},
           {"old and empty", -1, 7260, 3000, 0, {2, 1, 3, 6}},
           {"no room", 2, 0, 0, 1, {2, 1, 3}},
       }) {
    SCOPED_TRACE(c.name);
    SetRealTime();
    // Rotated files of the case before would otherwise be counted in this one.
    base::files::Remove(StatDir());
    SaveVersions("1.0.0");
    NetStatConfig::SingleFileSizeLimit(c.sizeLimit);
    if (c.events < 0) {
      WriteFile("data/corvane/netstat/out", "");
    } else {
      LeaveOut(c.events);
    }
    // The clock moves on after "out" was made and before the writer looks at it, which is what
    // gives the file its age.
    clock->Advance(c.ageSeconds);
    Queue(1);
    Start();
    EXPECT_EQ(Finished().size(), c.finished);
    EXPECT_EQ(Types(Out()), c.out);
    for (const auto& name : Finished()) Types(StatDir(name));
    NewWriter();
  }
}

TEST_F(StatFilesTest, ASizeLimitOfZeroRotatesEveryPassAndAppendsNothing) {
  SaveVersions("1.0.0");
  NetStatConfig::SingleFileSizeLimit(0);
  Queue(1);
  Start();
  NextPass();
  NextPass();
  // The first pass starts a file, and the two after it each rotate one that holds just a header.
  // The event stays in the queue throughout, neither written nor lost.
  EXPECT_EQ(Finished().size(), 2u);
  for (const auto& name : Finished()) EXPECT_THAT(Types(StatDir(name)), ElementsAre(2, 1, 3));
  EXPECT_EQ(MsgQueue::Instance()->count(), 1u);
}

TEST_F(StatFilesTest, AnAppUpdateRotatesTheOldVersionsFileBeforeWritingAnything) {
  SaveVersions("0.9.0");
  LeaveOut(3);
  Queue(1);
  Start();
  ASSERT_EQ(Finished().size(), 1u);
  // The leftover events stay behind the header they were written under, and the event queued by
  // the new version goes behind a new one. A file therefore does not mix the records of two
  // versions.
  EXPECT_THAT(Types(StatDir(Finished()[0])), ElementsAre(2, 1, 3, 6, 6, 6));
  EXPECT_THAT(Types(Out()), ElementsAre(2, 1, 3, 6));
  EXPECT_EQ(Preferences::GetString("CorVane.APPVersion"), "1.0.0");
  EXPECT_EQ(CountLines("Update saved sdk version: 0.0.4, app version:1.0.0"), 1);
}

TEST_F(StatFilesTest, TheFirstPassCutsWhatAKilledRunLeftHalfWritten) {
  struct Case {
    const char* name;
    std::string tail;  // after a header and one record
  };
  const std::string whole = Record(6, "\x0a\x01y");
  // A whole record here has 19 bytes. Cut at 6, it ends inside the second word of its header; cut
  // at 17, it has the 16 header bytes and one of the three body bytes.
  for (const Case& c : std::vector<Case>{{"half a header word", whole.substr(0, 6)},
                                         {"half a body", whole.substr(0, 17)}}) {
    SCOPED_TRACE(c.name);
    base::files::Remove(StatDir());
    SaveVersions("1.0.0");
    LeaveOut(1);
    base::files::Append(Out(), c.tail);
    Queue(1);
    Start();
    // The event left before the torn tail survives, the queued one follows it directly, and the
    // file counts as one under way, so a runtime record comes last.
    EXPECT_THAT(Types(Out()), ElementsAre(2, 1, 3, 6, 6, 3));
    NewWriter();
  }
  EXPECT_EQ(CountLines("Cut the out file back"), 2);
  // A header that never got whole leaves nothing to keep: the file starts again.
  base::files::Remove(StatDir());
  SaveVersions("1.0.0");
  WriteFile("data/corvane/netstat/out", Record(2, "") + Record(1, "").substr(0, 9));
  Start();
  EXPECT_THAT(Types(Out()), ElementsAre(2, 1, 3));
  EXPECT_THAT(Finished(), IsEmpty());
}

TEST_F(StatFilesTest, ANetworkChangeQueuesARuntimeRecordWhetherOrNotTheLoopRuns) {
  // Creating the writer is enough for it to hear network changes; its loop is not started here, so
  // the record stays in the queue to be looked at.
  const auto writer = NetStatInfoWriter::Instance();
  Core::QMNetworkWatcher::Instance()->ReachabilityChangeEvent.Raise(
      engine::Reachability::CarrierData);
  RunUntil([] { return MsgQueue::Instance()->count() == 1; });
  EXPECT_EQ(CountLines("Network changed -> "), 1);
  EXPECT_EQ(MsgQueue::Instance()->Shift()->recordType, 3);
}

TEST_F(StatFilesTest, TheRuntimeDescriptionTellsNetworkCultureZoneAndPlayer) {
  struct Case {
    int zoneMinutes;
    int32_t hours;
  };
  NetStatPlugin::PlayerID("p-7");
  base::Settings<engine::DeviceSettings>().locale = "de-AT";
  base::Settings<engine::DeviceSettings>().language = "German";
  // The hours are cut towards zero, not rounded down: 330 minutes are 5.5 hours and give 5, and
  // -210 are -3.5 and give -3.
  for (const Case& c : std::vector<Case>{{330, 5}, {-210, -3}, {0, 0}, {-600, -10}}) {
    clock->SetZoneOffsetMinutes(c.zoneMinutes);
    const auto info = Await(DeviceInfoCollector::GetRuntimeInfo());
    EXPECT_EQ(info->timezone(), c.hours);
    EXPECT_EQ(info->gameuid(), "p-7");
    EXPECT_EQ(info->locale(), "de-AT");
    EXPECT_EQ(info->language(), "German");
    EXPECT_EQ(info->mobilenetworktype(), 0);
    EXPECT_EQ(info->networkcarrier(), "");
  }
}

// The process's time zone, for the life of this: POSIX rules, which need no zone database.
class ZoneRules {
 public:
  explicit ZoneRules(const char* rules) {
    // The value is copied, because the setenv that follows may invalidate the pointer getenv gave.
    // An empty `_old` means that TZ was not set, and the destructor then removes the variable
    // again.
    if (const char* old = std::getenv("TZ")) _old = old;
    ::setenv("TZ", rules, 1);
    ::tzset();
  }
  ~ZoneRules() {
    _old ? ::setenv("TZ", _old->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
  }
  // A copy would put the old zone back a second time, possibly while another ZoneRules is in
  // force.
  ZoneRules(const ZoneRules&) = delete;
  ZoneRules& operator=(const ZoneRules&) = delete;

 private:
  std::optional<std::string> _old;
};

// A fast run's clock keeps the zone's rules for whatever date it reaches: daylight saving time
// comes and goes with the date, and the standard offset stays.
TEST_F(StatFilesTest, AFastRunsClockKeepsTheRulesOfTheZone) {
  struct Case {
    const char* rules;
    int month, offsetMinutes;
    int32_t hours;
  };
  constexpr const char* kStJohns = "NST3:30NDT,M3.2.0,M11.1.0";
  constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  // The hours come from the standard offset even in summer. St. John's in July is at -150 minutes,
  // which would give -2, but its standard -210 gives -3; Berlin in July is at 120 and still gives
  // 1. POSIX rules count westwards, so "NST3:30" lies behind UTC and "CET-1" ahead of it.
  const Case cases[] = {
      {kStJohns, 7, -150, -3},
      {kStJohns, 1, -210, -3},
      {kBerlin, 7, 120, 1},
      {kBerlin, 1, 60, 1},
  };
  for (const Case& c : cases) {
    // Declared before the clock, so the zone is in force when the clock is installed and is put
    // back only after the clock is gone.
    const ZoneRules zone(c.rules);
    const auto fast = base::ManualClock::InstallAtSystemTime();
    fast->SetUtc(base::DateTime::FromFields({2027, c.month, 15, 12, 0}));
    EXPECT_EQ(base::Clock::ZoneOffsetMinutes(), c.offsetMinutes) << c.rules << " " << c.month;
    EXPECT_EQ(Await(DeviceInfoCollector::GetRuntimeInfo())->timezone(), c.hours)
        << c.rules << " " << c.month;
  }
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
