#include <thread>

#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/connection_stat_bindings.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat4_long_conn.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/record_stream.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/corvane/netstat/netstat_test.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;
using testing::HasSubstr;

class ConnectionStatsTest : public NetStatTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeConnectionStats); }

  // Every queued record, oldest first.
  std::vector<std::shared_ptr<MsgToWrite>> Drain() {
    std::vector<std::shared_ptr<MsgToWrite>> records;
    while (auto record = MsgQueue::Instance()->Shift()) records.push_back(std::move(record));
    return records;
  }
  std::vector<Proto::NetworkEvent> Events() {
    std::vector<Proto::NetworkEvent> events;
    for (const auto& record : Drain()) {
      EXPECT_EQ(record->recordType, Proto::RecordTypeNetworkEvent);
      std::lock_guard lock(*record->lock);
      events.push_back(static_cast<Proto::NetworkEvent&>(*record->message));
    }
    return events;
  }
  std::vector<Proto::NetworkStat> Stats() {
    std::vector<Proto::NetworkStat> stats;
    for (const auto& record : Drain()) {
      EXPECT_EQ(record->recordType, Proto::RecordTypeNetworkStat);
      stats.push_back(static_cast<Proto::NetworkStat&>(*record->message));
    }
    return stats;
  }
  // Lets the clock run on by `ms` without the frames that lookups would need.
  void Wait(int64_t ms) { clock->Advance(static_cast<double>(ms) / 1000); }

  // A connection that is up, to a domain that is its own address so that no lookup runs.
  void Connected(int id, const std::string& domain = "10.0.0.1") {
    stat->SetDestination(id, domain, "10.0.0.1", 9000, 3);
    stat->OnStartConnect(id);
    stat->OnConnected(id);
  }

  const std::shared_ptr<NetStat4LongConn> stat = NetStat4LongConn::Instance();
  const std::shared_ptr<NetStat4ShortConn> shortStat = NetStat4ShortConn::Instance();
};

TEST_F(ConnectionStatsTest, WhileStatisticsAreOffNothingIsKeptOrQueued) {
  NetStatConfig::IsStatEnabled(false);
  stat->SetDestination(1, "game.test", 80);
  stat->OnStartConnect(1);
  stat->OnConnected(1);
  stat->ReportHeartBeatSuccess(1, 10);
  stat->OnConnectError(1);
  stat->CheckInterval();
  stat->ForceFlushAll();
  shortStat->ReportCNDDownloadSuccess("http://cdn.test/a", 10, 10);
  shortStat->ReportAPICallFail("http://api.test/a");
  EXPECT_FALSE(stat->Session(1));
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  EXPECT_EQ(NetStat4LongConn::Instance(), stat);
}

TEST_F(ConnectionStatsTest, AConnectAttemptIsOneEventWithItsTimeAndSeries) {
  stat->SetDestination(1, "tcp://10.0.0.1", 9000);
  stat->OnStartConnect(1);
  Wait(120);
  stat->OnStartConnect(1);  // a second start is ignored
  stat->OnConnected(1);
  stat->OnConnected(1);
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].success());
  EXPECT_EQ(events[0].connecttime(), 120);
  EXPECT_EQ(events[0].connretriedtimes(), 0);
  EXPECT_EQ(events[0].srvdomain(), "10.0.0.1");  // the scheme is stripped
  EXPECT_EQ(stat->Session(1)->state, LongConnState::CONNECTED);
  EXPECT_EQ(stat->Session(1)->port, 9000);

  // Connected without a start, or reported before: nothing.
  stat->OnConnected(2);
  stat->ReportHeartBeatSuccess(3, 10);
  EXPECT_EQ(stat->Session(3)->state, LongConnState::NEW);
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
}

TEST_F(ConnectionStatsTest, FailedAttemptsShareASeriesUntilASuccessOrAGapOfFortySeconds) {
  const auto fail = [&](int id) {
    stat->SetDestination(id, "10.0.0.1", "10.0.0.1", 1, 0);
    stat->OnStartConnect(id);
    Wait(5);
    stat->OnConnectError(id);
  };
  for (int id = 1; id <= 3; ++id) {
    fail(id);
    Wait(10000);
  }
  Connected(4);
  auto events = Events();
  ASSERT_EQ(events.size(), 4u);
  const int64_t series = events[0].connsid();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(events[i].success());
    EXPECT_EQ(events[i].connsid(), series);
    EXPECT_EQ(events[i].connretriedtimes(), i + 1);
    EXPECT_EQ(events[i].connecttime(), 5);
  }
  EXPECT_TRUE(events[3].success());
  EXPECT_EQ(events[3].connsid(), series);
  EXPECT_EQ(events[3].connretriedtimes(), 3);

  // After the success a new series starts; a failure 41 s after the last opens yet another.
  fail(5);
  Wait(41000);
  fail(6);
  events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[0].connsid(), series);
  EXPECT_EQ(events[0].connretriedtimes(), 1);
  EXPECT_NE(events[1].connsid(), events[0].connsid());
  EXPECT_EQ(events[1].connretriedtimes(), 1);
  EXPECT_EQ(stat->Session(6)->state, LongConnState::DISCONNECTED);
}

TEST_F(ConnectionStatsTest, AnIntervalBecomesOneStatisticOfItsSamples) {
  Connected(1, "ws://game.test:9000");
  Events();
  stat->CheckInterval();  // the first check starts the interval
  for (int ms : {30, 50, 40}) stat->ReportHeartBeatSuccess(1, ms);
  stat->ReportHeartBeatTimeOut(1);
  stat->ReportSinglePacketSent(1);
  stat->ReportSinglePacketSent(1);
  Wait(60000);
  stat->CheckInterval();  // not over yet: the limit is exclusive
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  Wait(1);
  stat->CheckInterval();
  auto stats = Stats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].srvdomain(), "game.test:9000");
  EXPECT_EQ(stats[0].srvip(), "10.0.0.1");
  EXPECT_EQ(stats[0].latencymid(), 40);
  EXPECT_EQ(stats[0].latencymin(), 30);
  EXPECT_EQ(stats[0].latencymax(), 50);
  EXPECT_EQ(stats[0].packetloss(), 1);
  EXPECT_EQ(stats[0].packetsent(), 6);  // three samples, one loss, two single packets
  EXPECT_EQ(stats[0].duration(), 60);

  // An idle interval yields nothing, and its time runs on into the next record; the packets of
  // the first interval are not counted again.
  Wait(60001);
  stat->CheckInterval();
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  Wait(30000);
  stat->ReportAPISuccess(1, 10);
  stat->ReportAPISuccess(1, 13);
  stat->ForceFlushAll();
  stats = Stats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].latencymid(), 11);
  EXPECT_EQ(stats[0].packetsent(), 2);
  EXPECT_EQ(stats[0].duration(), 90);
}

TEST_F(ConnectionStatsTest, ABrokenConnectionFlushesItsLastIntervalAndIgnoresTheRest) {
  Connected(1);
  Events();
  stat->ReportAPITimeOut(1);
  stat->OnConnectError(1);
  auto stats = Stats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].packetloss(), 1);
  EXPECT_EQ(stat->Session(1)->state, LongConnState::DISCONNECTED);
  stat->ReportHeartBeatSuccess(1, 5);
  stat->ResetInterval();
  stat->ForceFlushAll();
  stat->OnDisconnected(1);
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  EXPECT_EQ(CountLines("[1] on connection broken"), 1);

  // A focus change restarts the interval of a live session only.
  Connected(2);
  Wait(100);
  stat->ResetInterval();
  EXPECT_EQ(stat->Session(2)->intervalStartTime, Core::QMTimeUtils::GetUptime());
  EXPECT_EQ(CountLines("session [1] reset interval start time"), 0);
}

TEST_F(ConnectionStatsTest, AnEventWithoutAddressTakesTheLookupsOrAnIPLiteral) {
  struct Case {
    std::string domain, address;
  };
  // A text of digits and dots that is no address is no address either.
  const std::vector<Case> cases{
      {"localhost", "127.0.0.1"}, {"1.2.3.4.example.invalid", ""}, {"10.9.8.7", "10.9.8.7"}};
  int id = 1;
  for (const Case& c : cases) {
    stat->SetDestination(id, c.domain, 1);
    stat->OnStartConnect(id);
    stat->OnConnected(id);
    ++id;
  }
  auto stream = std::make_shared<MemoryRecordStream>();
  for (const auto& record : Drain()) Await(record->WriteTo(stream));
  const auto records = ParseRecords(stream->bytes());
  ASSERT_EQ(records.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto event = Proto::Parse<Proto::NetworkEvent>(records[i].body);
    EXPECT_EQ(event.srvdomain(), cases[i].domain);
    // A stock hosts file names both loopbacks, and the resolver may give either first.
    if (cases[i].domain == "localhost") {
      EXPECT_THAT(event.srvip(), testing::AnyOf("127.0.0.1", "::1"));
    } else {
      EXPECT_EQ(event.srvip(), cases[i].address) << cases[i].domain;
    }
  }
}

TEST_F(ConnectionStatsTest, ASessionWithoutDomainLogsItsFailureAndNeverThrows) {
  stat->OnStartConnect(1);
  EXPECT_NO_THROW(stat->OnConnected(1));
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  EXPECT_EQ(CountLines("[Error][CorVane][NetStat4LongConn]"), 1);
  EXPECT_EQ(CountLines("The statistics session has no domain"), 1);
}

TEST_F(ConnectionStatsTest, ScriptsReportThroughBothForms) {
  script::State lua;
  lua.Globals().Set("long", base::Value(stat));
  lua.Globals().Set("short", base::Value(shortStat));
  lua.DoString(R"(
    long:SetDestination(7, "10.0.0.2", 1)
    long:SetDestination(8, "game.test", "10.0.0.3", 2, 15)
    long:OnStartConnect(8)
    long:OnConnected(8)
    long:ReportAPISuccess(8, 25)
    long:OnDisconnected(8)
    short:ReportCNDDownloadSuccess("http://10.0.0.4/a", 1000, 3)
    short:ReportCNDDownloadFail("http://10.0.0.4/b", 77, 2, 1404, "Not Found")
  )");
  EXPECT_EQ(stat->Session(7)->domain, "10.0.0.2");
  const auto records = Drain();
  ASSERT_EQ(records.size(), 4u);
  const auto& connected = static_cast<Proto::NetworkEvent&>(*records[0]->message);
  EXPECT_EQ(connected.srvip(), "10.0.0.3");
  EXPECT_EQ(connected.dnsresolvetime(), 15);
  EXPECT_EQ(static_cast<Proto::NetworkStat&>(*records[1]->message).latencymid(), 25);
  const auto& download = static_cast<Proto::NetworkEvent&>(*records[2]->message);
  EXPECT_EQ(download.downloadspeed(), 333333);
  const auto& failed = static_cast<Proto::NetworkEvent&>(*records[3]->message);
  EXPECT_EQ(failed.errorcode(), 1404);
  EXPECT_EQ(failed.errorstr(), "Not Found");
  EXPECT_EQ(failed.connsid(), 77);
  EXPECT_EQ(failed.connretriedtimes(), 2);
  EXPECT_THROW(lua.DoString("long:CheckInterval()"), std::exception);
}

TEST_F(ConnectionStatsTest, DownloadsAndCallsBecomeEvents) {
  shortStat->ReportCNDDownloadSuccess("http://10.0.0.5/a.bin", 2500, 1000, 42, 1);
  shortStat->ReportCNDDownloadSuccess("http://10.0.0.5/b.bin", 2500, 0);  // dropped
  shortStat->ReportCNDDownloadFail("https://10.0.0.5/c.bin", 43, 2, 1404, "HTTP 404");
  shortStat->ReportAPICallSuccess("http://10.0.0.6/api", 10, 5);
  shortStat->ReportAPICallFail("http://10.0.0.6/api");
  shortStat->ReportCNDDownloadFail("not a url", 1, 0, 121, "network_error");
  const auto events = Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[0].iscdn());
  EXPECT_TRUE(events[0].success());
  EXPECT_EQ(events[0].filesize(), 2500);
  EXPECT_EQ(events[0].downloadtime(), 1000);
  EXPECT_EQ(events[0].downloadspeed(), 2500);
  EXPECT_EQ(events[0].connsid(), 42);
  EXPECT_EQ(events[0].connretriedtimes(), 1);
  EXPECT_EQ(events[0].srvip(), "10.0.0.5");
  EXPECT_EQ(events[0].prototype(), "http");
  EXPECT_TRUE(events[1].iscdn());
  EXPECT_FALSE(events[1].success());
  EXPECT_EQ(events[1].errorcode(), 1404);
  EXPECT_EQ(events[1].errorstr(), "HTTP 404");
  EXPECT_FALSE(events[2].iscdn());
  EXPECT_EQ(events[2].downloadspeed(), 2000);
  EXPECT_FALSE(events[3].success());
  EXPECT_EQ(events[3].errorcode(), -1);
  EXPECT_EQ(events[3].errorstr(), "");
  EXPECT_EQ(events[3].connsid(), Core::QMTimeUtils::CurrentUnixMs());
  EXPECT_EQ(CountLines("[Error][CorVane][NetStat4ShortConn]"), 1);
}

TEST_F(ConnectionStatsTest, CallsThatARuleMatchesAreFoldedIntoTheirDomain) {
  auto rules = std::make_shared<std::vector<Proto::GameReqFixConfig>>(2);
  (*rules)[0].set_urlprefix("http://127.0.0.1/api/");
  (*rules)[0].set_srvdomain("localhost");
  (*rules)[1].set_urlprefix("http://127.0.0.1/");  // matches too, but comes second
  (*rules)[1].set_srvdomain("other.test");
  NetStatConfig::ReqFixCfg(rules);
  const int64_t created = Core::QMTimeUtils::GetUptime();
  for (int ms : {30, 50, 40}) shortStat->ReportAPICallSuccess("http://127.0.0.1/api/a", 10, ms);
  shortStat->ReportAPICallSuccess("http://127.0.0.1/api/a", 10, 0);  // dropped
  shortStat->ReportAPICallFail("http://127.0.0.1/api/b", 1, 0, 121, "network_error");
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  // The domain's address comes from a lookup on the main thread.
  RunUntil([&] { return shortStat->FixSession("localhost")->ip.has_value(); });
  EXPECT_EQ(shortStat->FixSession("localhost")->ip, "127.0.0.1");
  EXPECT_FALSE(shortStat->FixSession("other.test"));

  clock->Advance(60.001 - static_cast<double>(Core::QMTimeUtils::GetUptime() - created) / 1000);
  shortStat->CheckInterval();
  const auto stats = Stats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].srvdomain(), "localhost");
  EXPECT_EQ(stats[0].srvip(), "127.0.0.1");
  EXPECT_EQ(stats[0].latencymid(), 40);
  EXPECT_EQ(stats[0].latencymin(), 30);
  EXPECT_EQ(stats[0].latencymax(), 50);
  EXPECT_EQ(stats[0].packetloss(), 1);
  EXPECT_EQ(stats[0].packetsent(), 4);
  EXPECT_EQ(stats[0].duration(), 60);

  // Pauses flush, focus changes restart the interval; a call no rule matches is an event.
  shortStat->ReportAPICallFail("http://127.0.0.1/api/c");
  shortStat->ForceFlushAll();
  EXPECT_EQ(Stats().size(), 1u);
  shortStat->ResetInterval();
  EXPECT_EQ(shortStat->FixSession("localhost")->intervalStartTime, Core::QMTimeUtils::GetUptime());
  shortStat->ReportAPICallSuccess("http://10.0.0.8/x", 10, 5);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(ConnectionStatsTest, ConnectionThreadsAndTheFrameShareTheSessions) {
  constexpr int kThreads = 4, kEach = 100;
  std::atomic<bool> done = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const int id = t * kEach + i + 1;
        stat->SetDestination(id, "10.0.0.1", "10.0.0.1", 1, 0);
        stat->OnStartConnect(id);
        stat->OnConnected(id);
        stat->ReportHeartBeatSuccess(id, i);
        if (i % 2) stat->OnConnectError(id);
        shortStat->ReportAPICallSuccess("http://10.0.0.9/x", 1, 1);
      }
    });
  }
  std::thread frames([&] {
    while (!done) {
      stat->CheckInterval();
      stat->ForceFlushAll();
      shortStat->ForceFlushAll();
    }
  });
  for (auto& thread : threads) thread.join();
  done = true;
  frames.join();
  stat->ForceFlushAll();
  int events = 0, heartbeats = 0;
  for (const auto& record : Drain()) {
    if (record->recordType == Proto::RecordTypeNetworkEvent) {
      ++events;
    } else {
      heartbeats +=
          static_cast<int>(static_cast<Proto::NetworkStat&>(*record->message).packetsent());
    }
  }
  EXPECT_EQ(events, kThreads * kEach * 2);  // one connect and one API call each
  EXPECT_EQ(heartbeats, kThreads * kEach);
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
