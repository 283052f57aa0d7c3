#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/detect_task_runner.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/proto/enum.pb.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "tests/corvane/netstat/netstat_test.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;
using testing::ElementsAre;
using Task = DetectTaskRunner::TaskConfig;

// A TCP peer on loopback that reads a given count of bytes from each connection, then writes
// each reply as its own send and closes.
class TcpPeer {
 public:
  TcpPeer(size_t reads, std::vector<std::string> replies)
      : _reads(reads), _replies(std::move(replies)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 8) != 0) {
      throw std::runtime_error("the peer cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~TcpPeer() {
    _stop = true;
    _thread.join();
    ::close(_listener);
  }

  int port = 0;
  std::atomic<int> accepted = 0;
  std::string lastRead;  // read once the connection has ended

 private:
  void Serve() {
    while (!_stop) {
      pollfd wait{_listener, POLLIN, 0};
      if (::poll(&wait, 1, 10) <= 0) continue;
      const int connection = ::accept(_listener, nullptr, nullptr);
      if (connection < 0) continue;
      ++accepted;
      std::string read;
      char buffer[256];
      while (read.size() < _reads) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        read.append(buffer, static_cast<size_t>(count));
      }
      lastRead = read;
      for (const std::string& reply : _replies) {
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        // Apart, so that the prober sees more than one read.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      ::close(connection);
    }
  }

  const size_t _reads;
  const std::vector<std::string> _replies;
  int _listener = -1;
  std::atomic<bool> _stop = false;
  std::thread _thread;
};

// A port on loopback that nothing listens on.
int ClosedPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("no port is free on loopback");
  }
  socklen_t size = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(probe);
  return ntohs(address.sin_port);
}

class DetectTaskTest : public NetStatTest {
 protected:
  DetectTaskTest() {
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    server.Get("/ok", [](auto&, httplib::Response& out) { out.set_content("ok\n", "text/plain"); });
    server.Get("/empty", [](auto&, httplib::Response& out) { out.status = 204; });
    server.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
      out.set_content(in.body, "text/plain");
    });
    server.Get("/to-ok", [](auto&, httplib::Response& out) { out.set_redirect("/ok"); });
    server.Get("/to-file",
               [](auto&, httplib::Response& out) { out.set_redirect("file:///etc/hostname"); });
    root = base::Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    // A stop before the loop has begun would leave it running for good.
    while (!server.is_running()) std::this_thread::yield();
  }
  ~DetectTaskTest() override {
    server.stop();
    thread.join();
  }

  static Task Make(int32_t id, Proto::NetworkDetectType type, const std::string& destinations,
                   int32_t retries = 1) {
    Task task;
    task.set_id(id);
    task.set_detecttype(type);
    task.set_dstlist(destinations);
    task.set_retrytimes(retries);
    return task;
  }

  // Runs one task to its end; the events it queued come with it.
  bool RunOne(const Task& task) { return Await(DetectTaskRunner::RunTask(task, {})); }
  std::vector<Proto::NetworkEvent> Events() {
    std::vector<Proto::NetworkEvent> events;
    while (const auto record = MsgQueue::Instance()->Shift()) {
      std::lock_guard lock(*record->lock);
      events.push_back(static_cast<Proto::NetworkEvent&>(*record->message));
    }
    return events;
  }
  int StoredMaxId() {
    return engine::Preferences::GetInt(DetectTaskRunner::kMaxCompletedTaskIDKey).value_or(0);
  }

  httplib::Server server;
  std::thread thread;
  std::string root;
};

TEST_F(DetectTaskTest, DataDecodesByItsEncodingAndOnlyAWholeAddressIsOne) {
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeHex, "0A0d"), "\x0a\x0d");
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeHex, "0A0"), "\x0a");
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeBase64, "AQI="), "\x01\x02");
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeRaw, "ok"), "ok");
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeRaw, ""), std::nullopt);
  EXPECT_EQ(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeNone, "ok"), std::nullopt);
  EXPECT_EQ(DetectTaskRunner::DecodeData(99, "ok"), std::nullopt);
  EXPECT_ANY_THROW(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeBase64, "***"));
  EXPECT_ANY_THROW(DetectTaskRunner::DecodeData(Proto::DataEncodeTypeHex, "zz"));

  for (const char* address : {"10.0.0.1", "255.255.255.255"}) {
    EXPECT_TRUE(DetectTaskRunner::IsIPAddressFormat(address)) << address;
  }
  for (const char* other : {"1.2.3.4.example.test", "x1.2.3.4", "1.2.3", "999.1.1.1", "::1"}) {
    EXPECT_FALSE(DetectTaskRunner::IsIPAddressFormat(other)) << other;
  }
}

TEST_F(DetectTaskTest, ATcpConnectIsARecordAndARefusalAnError) {
  TcpPeer peer(0, {});
  const auto endPoint = "127.0.0.1:" + std::to_string(peer.port);
  EXPECT_TRUE(RunOne(Make(5, Proto::DetectTypeTCPConnect, endPoint)));
  auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].success());
  EXPECT_EQ(events[0].taskid(), 5);
  EXPECT_EQ(events[0].srvip(), "127.0.0.1");
  EXPECT_EQ(events[0].srvdomain(), "127.0.0.1");
  EXPECT_FALSE(events[0].iscdn());

  // A name is its IPv4 address; a refusal, a missing port or a name without address is an
  // error of the run, with no record.
  EXPECT_TRUE(
      RunOne(Make(6, Proto::DetectTypeTCPConnect, "localhost:" + std::to_string(peer.port))));
  EXPECT_EQ(Events().at(0).srvip(), "127.0.0.1");
  for (const std::string& bad :
       {"127.0.0.1:" + std::to_string(ClosedPort()), std::string("127.0.0.1"),
        std::string("127.0.0.1:http"), std::string("nowhere.invalid:80")}) {
    EXPECT_FALSE(RunOne(Make(7, Proto::DetectTypeTCPConnect, bad))) << bad;
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(CountLines("[Error][CorVane][DetectTaskRunner]"), 4);
}

TEST_F(DetectTaskTest, ATcpDataProbeReadsTheAnswerInPiecesAndComparesIt) {
  TcpPeer peer(4, {"wo", "rld"});
  Task task = Make(8, Proto::DetectTypeTCPData, "127.0.0.1:" + std::to_string(peer.port));
  task.set_senddatatype(Proto::DataEncodeTypeHex);
  task.set_senddata("70696E67");  // "ping"
  task.set_expectdatatype(Proto::DataEncodeTypeRaw);
  task.set_expectdata("world");
  EXPECT_TRUE(RunOne(task));
  EXPECT_EQ(peer.lastRead, "ping");
  // The peer closes after "world": the missing bytes fail the comparison.
  task.set_expectdata("world!");
  EXPECT_FALSE(RunOne(task));
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].success());
  EXPECT_FALSE(events[1].success());
  EXPECT_EQ(events[1].taskid(), 8);
}

TEST_F(DetectTaskTest, HttpProbesJudgeStatusAndBodyAndGoToTheWebOnly) {
  struct Case {
    Proto::NetworkDetectType type;
    std::string path, expectedStatus, expectedBody;
    bool success;
  };
  const std::vector<Case> cases{
      {Proto::DetectTypeHTTPGet, "/ok", "", "", true},
      {Proto::DetectTypeHTTPGet, "/ok", "", "ok", false},  // the body has a line feed more
      {Proto::DetectTypeHTTPGet, "/ok", "", "ok\n", true},
      {Proto::DetectTypeHTTPHead, "/ok", "", "", true},
      {Proto::DetectTypeHTTPGet, "/empty", "204", "", true},
      {Proto::DetectTypeHTTPGet, "/empty", "0", "", true},
      {Proto::DetectTypeHTTPGet, "/ok", "204", "", false},
      {Proto::DetectTypeHTTPGet, "/missing", "", "", false},
      {Proto::DetectTypeHTTPPost, "/echo", "", "sent", true},
      {Proto::DetectTypeHTTPGet, "/to-ok", "", "ok\n", true},
      {Proto::DetectTypeHTTPGet, "/to-file", "", "", false},
  };
  for (const Case& c : cases) {
    Task task = Make(9, c.type, root + c.path);
    task.set_excepthttpcode(c.expectedStatus);
    task.set_senddatatype(Proto::DataEncodeTypeRaw);
    task.set_senddata("sent");
    task.set_expectdatatype(Proto::DataEncodeTypeRaw);
    task.set_expectdata(c.expectedBody);
    EXPECT_EQ(RunOne(task), c.success) << c.path << " " << c.expectedBody;
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u) << c.path;
    EXPECT_EQ(events[0].success(), c.success);
    EXPECT_EQ(events[0].url(), root + c.path);
    EXPECT_EQ(events[0].srvip(), "127.0.0.1");
    if (c.path == "/ok" && c.type == Proto::DetectTypeHTTPGet) EXPECT_EQ(events[0].filesize(), 3);
  }

  // No answer at all is a failed probe with its record.
  EXPECT_FALSE(RunOne(Make(10, Proto::DetectTypeHTTPGet,
                           "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/")));
  EXPECT_EQ(Events().size(), 1u);
  // Any other scheme, or a status that is no number, is an error of the probe without record.
  const std::string file = WriteFile("secret.txt", "secret");
  EXPECT_FALSE(RunOne(Make(11, Proto::DetectTypeHTTPGet, "file://" + file)));
  Task odd = Make(12, Proto::DetectTypeHTTPGet, root + "/ok");
  odd.set_excepthttpcode("two hundred");
  EXPECT_FALSE(RunOne(odd));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(CountLines("not to file"), 1);
}

TEST_F(DetectTaskTest, ALookupNeedsAnIPv4AddressUnlessTheTextIsOne) {
  EXPECT_TRUE(RunOne(Make(1, Proto::DetectTypeDNSResolve, "10.0.0.1")));
  EXPECT_TRUE(RunOne(Make(2, Proto::DetectTypeDNSResolve, "localhost")));
  // Four groups of digits inside a name make no address: it is looked up, and finds none.
  EXPECT_FALSE(RunOne(Make(3, Proto::DetectTypeDNSResolve, "1.2.3.4.example.invalid")));
  const auto events = Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].srvip(), "10.0.0.1");
  EXPECT_EQ(events[0].dnsresolvetime(), 0);
  EXPECT_EQ(events[1].srvip(), "127.0.0.1");
  EXPECT_EQ(events[1].srvdomain(), "localhost");
  EXPECT_EQ(events[1].url(), "localhost");
  EXPECT_FALSE(events[2].success());
  EXPECT_EQ(events[2].srvip(), "");
  EXPECT_EQ(CountLines("DNS query 1.2.3.4.example.invalid"), 1);
}

TEST_F(DetectTaskTest, ARunTriesEachDestinationAndTakesTheLastOnesOutcome) {
  const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  Task task = Make(1, Proto::DetectTypeHTTPGet, closed + "a," + closed + "b", 2);
  EXPECT_FALSE(RunOne(task));
  auto events = Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(
                  {events[0].url(), events[1].url(), events[2].url(), events[3].url()}),
              ElementsAre(closed + "a", closed + "a", closed + "b", closed + "b"));
  // The first succeeding does not help the last.
  task.set_dstlist(root + "/ok," + closed + "b");
  EXPECT_FALSE(RunOne(task));
  EXPECT_EQ(Events().size(), 3u);
  task.set_dstlist(closed + "b," + root + "/ok");
  EXPECT_TRUE(RunOne(task));
  Events();

  // No attempts, or a kind without probe: no record, and a failed run after the waits between.
  EXPECT_FALSE(RunOne(Make(2, Proto::DetectTypeHTTPGet, root + "/ok", 0)));
  Task none = Make(3, Proto::DetectTypeNone, "x", 3);
  none.set_detectinterval(1000);
  const int64_t before = Core::QMTimeUtils::GetUptime();
  EXPECT_FALSE(RunOne(none));
  EXPECT_GE(Core::QMTimeUtils::GetUptime() - before, 3000);
  EXPECT_FALSE(RunOne(Make(4, Proto::DetectTypeICMPPing, "x", 2)));
  EXPECT_TRUE(Events().empty());
}

TEST_F(DetectTaskTest, FailedTasksAreRetriedThreeTimesAndThenCountAsFinished) {
  engine::Preferences::SetInt(DetectTaskRunner::kMaxCompletedTaskIDKey, 9);
  const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  DetectTaskRunner::AddDetectTasks({Make(7, Proto::DetectTypeDNSResolve, "10.0.0.1"),
                                    Make(12, Proto::DetectTypeHTTPGet, closed),
                                    Make(7, Proto::DetectTypeDNSResolve, "10.0.0.2")});
  EXPECT_EQ(DetectTaskRunner::PendingCount(), 2u);  // the same id is queued once
  Await(DetectTaskRunner::RunTasks({}));
  EXPECT_EQ(DetectTaskRunner::PendingCount(), 0u);
  // Task 7 once, task 12 four times; the lower id left the stored one as it was.
  EXPECT_EQ(Events().size(), 5u);
  EXPECT_EQ(CountLines("Task[12] schedule retry ..."), 3);
  EXPECT_EQ(CountLines("Task[12] fail 3 times, stop retry"), 1);
  EXPECT_EQ(StoredMaxId(), 12);
  EXPECT_EQ(Await(DetectTaskRunner::GetMaxCompletedTaskID()), 12);

  // Sent again, a given-up task runs once more and is given up at once.
  google::protobuf::RepeatedPtrField<Task> again;
  *again.Add() = Make(12, Proto::DetectTypeHTTPGet, closed);
  DetectTaskRunner::AddDetectTasks(again);
  Await(DetectTaskRunner::RunTasks({}));
  EXPECT_EQ(Events().size(), 1u);
  EXPECT_EQ(CountLines("Task[12] fail 3 times, stop retry"), 2);
}

TEST_F(DetectTaskTest, TasksAddedDuringARunJoinItAndCancellingEndsIt) {
  DetectTaskRunner::AddDetectTasks({Make(1, Proto::DetectTypeDNSResolve, "10.0.0.1")});
  base::CancelSource cancel;
  const base::Task<> run = DetectTaskRunner::RunTasks(cancel.Token());
  // A second call while the first runs returns at once; its tasks join the first.
  DetectTaskRunner::AddDetectTasks({Make(2, Proto::DetectTypeDNSResolve, "10.0.0.2")});
  EXPECT_TRUE(DetectTaskRunner::RunTasks({}).IsDone());
  Await(run);
  EXPECT_EQ(Events().size(), 2u);
  EXPECT_EQ(StoredMaxId(), 2);

  Task slow = Make(3, Proto::DetectTypeNone, "x", 100);
  slow.set_detectinterval(1000);
  DetectTaskRunner::AddDetectTasks({slow});
  const base::Task<> cancelled = DetectTaskRunner::RunTasks(cancel.Token());
  for (int i = 0; i < 5; ++i) Step();
  cancel.Cancel();
  Await(cancelled);
  // Given up on, the task counts as a failed run and waits for its retry.
  EXPECT_EQ(DetectTaskRunner::PendingCount(), 1u);
  EXPECT_EQ(StoredMaxId(), 2);
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
