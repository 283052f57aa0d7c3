#include <thread>

#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/proto_extensions.h"
#include "corvane/netstat/record_stream.h"
#include "corvane/proto/struct.pb.h"
#include "platform/net/uri.h"
#include "tests/corvane/netstat/netstat_test.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;
using testing::ElementsAre;

using RecordQueueTest = NetStatTest;

std::shared_ptr<Proto::AppEvent> Event(const std::string& name) {
  auto event = std::make_shared<Proto::AppEvent>();
  event->set_eventname(name);
  event->set_eventtype(Proto::AppEventTypeTag);
  return event;
}

std::string Written(const std::shared_ptr<MsgToWrite>& record) {
  auto stream = std::make_shared<MemoryRecordStream>();
  record->WriteTo(stream).ThrowIfFailed();
  return stream->bytes();
}

TEST_F(RecordQueueTest, ARecordIsFourLittleEndianWordsAndItsEncoding) {
  // Server time equal to uptime makes the conversion leave a stamp of 0, which is not encoded.
  Core::QMTimeUtils::UpdateServerTime(Core::QMTimeUtils::GetUptime());
  const auto event = Event("login!");
  const std::string bytes = Written(MsgToWrite::From(event));
  ASSERT_EQ(bytes.size(), 26u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("\x04\0\0\0\x0a\0\0\0\x06\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(bytes.substr(16), std::string("\x0a\x06login!\x10\x04", 10));

  // A negative value keeps its two's complement; a short buffer is left alone.
  std::array<uint8_t, 4> word{};
  MsgToWrite::WriteLittleEndianInt32(word, -2);
  EXPECT_THAT(word, ElementsAre(0xfe, 0xff, 0xff, 0xff));
  std::array<uint8_t, 3> shortBuffer{1, 2, 3};
  MsgToWrite::WriteLittleEndianInt32(shortBuffer, -2);
  EXPECT_THAT(shortBuffer, ElementsAre(1, 2, 3));

  // The app description is stamped with the statistics version.
  auto app = std::make_shared<Proto::AppInfo>();
  const auto records = ParseRecords(Written(MsgToWrite::From(app)));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, 1);
  EXPECT_EQ(Proto::Parse<Proto::AppInfo>(records[0].body).sdkversion(), "0.0.4");
}

// Keeps each write apart, as a file would see them.
class WritesStream : public IRecordStream {
 public:
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  uint64_t Position() const override { return writes.size(); }
  std::vector<std::string> writes;
};

TEST_F(RecordQueueTest, EachRecordIsOneWholeWriteSoAStreamNeverEndsInAHeaderAlone) {
  Core::QMTimeUtils::UpdateServerTime(Core::QMTimeUtils::GetUptime());
  auto stream = std::make_shared<WritesStream>();
  // A long record after a short one: the buffer that the first leaves must not show in the next.
  MsgToWrite::From(Event(std::string(300, 'x')))->WriteTo(stream).ThrowIfFailed();
  MsgToWrite::From(Event("a"))->WriteTo(stream).ThrowIfFailed();
  MsgToWrite::From(Event("login!"))->WriteTo(stream).ThrowIfFailed();
  ASSERT_EQ(stream->writes.size(), 3u);
  for (const std::string& write : stream->writes) EXPECT_EQ(ParseRecords(write).size(), 1u);
  EXPECT_EQ(stream->writes[2], Written(MsgToWrite::From(Event("login!"))));
  EXPECT_EQ(stream->writes[1].size(), 21u);
  EXPECT_EQ(stream->writes[2].size(), 26u);
}

TEST_F(RecordQueueTest, TheQueueKeepsOrderStampsUptimeAndDropsEverythingWhileOff) {
  const auto queue = MsgQueue::Instance();
  EXPECT_EQ(queue, MsgQueue::Instance());
  NetStatConfig::IsStatEnabled(false);
  queue->AddAppEvent(Event("a"));
  queue->AddNetworkStat(Proto::NetworkStat());
  queue->AddNetworkEvent(Proto::NetworkEvent());
  queue->AddRuntimeInfo(std::make_shared<Proto::RuntimeInfo>());
  queue->UnshiftRuntimeInfo(std::make_shared<Proto::RuntimeInfo>());
  EXPECT_EQ(queue->count(), 0u);
  EXPECT_EQ(queue->Shift(), nullptr);

  NetStatConfig::IsStatEnabled(true);
  auto first = Event("A");
  first->set_timestamp(12345);  // the producer's stamp is replaced
  queue->AddAppEvent(first);
  queue->AddAppEvent(*Event("B"));
  auto runtime = std::make_shared<Proto::RuntimeInfo>();
  runtime->set_gameuid("p1");
  queue->UnshiftRuntimeInfo(runtime);
  EXPECT_EQ(queue->count(), 3u);
  EXPECT_EQ(CountLines("Unshift -> RuntimeInfo:"), 1);
  EXPECT_EQ(CountLines("Queue -> AppEvent:"), 2);

  const auto a = queue->Shift();
  const auto b = queue->Shift();
  const auto c = queue->Shift();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(queue->Shift(), nullptr);
  EXPECT_EQ(queue->count(), 0u);
  EXPECT_EQ(static_cast<Proto::AppEvent&>(*a->message).eventname(), "A");
  EXPECT_EQ(static_cast<Proto::AppEvent&>(*a->message).timestamp(), Core::QMTimeUtils::GetUptime());
  EXPECT_EQ(static_cast<Proto::AppEvent&>(*b->message).eventname(), "B");
  EXPECT_EQ(c->recordType, 3);
  EXPECT_EQ(static_cast<Proto::RuntimeInfo&>(*c->message).gameuid(), "p1");
}

TEST_F(RecordQueueTest, AFullQueueDropsItsOldestRecords) {
  const auto queue = MsgQueue::Instance();
  for (size_t i = 0; i < MsgQueue::kCapacity + 2; ++i) {
    queue->AddAppEvent(Event(std::to_string(i)));
  }
  EXPECT_EQ(queue->count(), MsgQueue::kCapacity);
  EXPECT_EQ(static_cast<Proto::AppEvent&>(*queue->Shift()->message).eventname(), "2");
}

TEST_F(RecordQueueTest, TheFirstWriteTurnsUptimeIntoServerTimeOnce) {
  Core::QMTimeUtils::UpdateServerTime(5'000'000);
  const auto queue = MsgQueue::Instance();
  queue->AddAppEvent(Event("x"));
  const auto record = queue->Shift();
  clock->Advance(3);
  const auto once = ParseRecords(Written(record));
  const auto twice = ParseRecords(Written(record));
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].body, twice[0].body);
  EXPECT_EQ(Proto::Parse<Proto::AppEvent>(once[0].body).timestamp(), 5'000'000);
}

TEST_F(RecordQueueTest, AnIPLiteralIsBothDomainAndAddressAndIsWrittenAtOnce) {
  struct Case {
    std::string url, scheme, host;
  };
  for (const Case& c : std::vector<Case>{{"http://10.1.2.3:8080/api", "http", "10.1.2.3"},
                                         {"wss://[::1]:9/x", "wss", "[::1]"},
                                         {"file:///tmp/a", "file", ""}}) {
    const auto event = SharedNetworkEvent::Make();
    ProtoExtensions::SetUrlInfo(event, c.url);
    const auto task = MsgToWrite::From(event)->WriteTo(std::make_shared<MemoryRecordStream>());
    // Without a host there is no address to wait for, and the writer waits in vain.
    EXPECT_EQ(task.IsDone(), !c.host.empty()) << c.url;
    EXPECT_EQ(event->event->url(), c.url);
    EXPECT_EQ(event->event->prototype(), c.scheme);
    EXPECT_EQ(event->event->srvdomain(), c.host);
    EXPECT_EQ(event->event->srvip(), c.host);
    EXPECT_EQ(event->event->dnsresolvetime(), 0);
  }
  const auto event = SharedNetworkEvent::Make();
  EXPECT_THROW(ProtoExtensions::SetUrlInfo(event, "no scheme here"), net::UriError);
  EXPECT_EQ(event->event->url(), "no scheme here");
  EXPECT_EQ(event->event->srvdomain(), "");
}

TEST_F(RecordQueueTest, ANameIsLookedUpWhileTheWriterWaitsUpToFiveSeconds) {
  const auto resolved = SharedNetworkEvent::Make();
  ProtoExtensions::SetUrlInfo(resolved, "https://localhost/a");
  EXPECT_EQ(resolved->event->srvdomain(), "localhost");
  auto stream = std::make_shared<MemoryRecordStream>();
  Await(MsgToWrite::From(resolved)->WriteTo(stream));
  const auto records = ParseRecords(stream->bytes());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Proto::Parse<Proto::NetworkEvent>(records[0].body).srvip(), "127.0.0.1");

  // A name that never resolves: the writer gives up after 50 waits of 100 ms.
  const auto unresolved = SharedNetworkEvent::Make();
  ProtoExtensions::SetUrlInfo(unresolved, "https://nowhere.invalid/a");
  const int64_t before = Core::QMTimeUtils::GetUptime();
  stream = std::make_shared<MemoryRecordStream>();
  Await(MsgToWrite::From(unresolved)->WriteTo(stream));
  EXPECT_GE(Core::QMTimeUtils::GetUptime() - before, 5000);
  EXPECT_EQ(CountLines("waiting for DNS Resolve ..49"), 1);
  const auto late = ParseRecords(stream->bytes());
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(Proto::Parse<Proto::NetworkEvent>(late[0].body).srvip(), "");
}

TEST_F(RecordQueueTest, ProducersOnManyThreadsAndOneConsumerLoseNothing) {
  const auto queue = MsgQueue::Instance();
  constexpr int kThreads = 4, kEach = 500;
  std::atomic<bool> done = false;
  std::vector<std::string> names;
  std::thread consumer([&] {
    auto stream = std::make_shared<MemoryRecordStream>();
    for (;;) {
      const bool finished = done;
      while (const auto record = queue->Shift()) record->WriteTo(stream).ThrowIfFailed();
      if (finished) break;
    }
    for (const auto& record : ParseRecords(stream->bytes())) {
      names.push_back(Proto::Parse<Proto::NetworkEvent>(record.body).url());
    }
  });
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const auto event = SharedNetworkEvent::Make();
        ProtoExtensions::SetUrlInfo(event,
                                    "http://10.0.0." + std::to_string(t) + "/" + std::to_string(i));
        queue->AddNetworkEvent(event);
      }
    });
  }
  for (auto& producer : producers) producer.join();
  done = true;
  consumer.join();
  ASSERT_EQ(names.size(), size_t{kThreads} * kEach);
  // Each producer's records keep their order.
  std::vector<int> next(kThreads, 0);
  for (const std::string& url : names) {
    const int t = url[14] - '0';
    EXPECT_EQ(url.substr(16), std::to_string(next[t]++));
  }
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
