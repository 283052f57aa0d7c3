// Every record that reached the disk is taken by the server once and in order, while a real
// process of the SDK is killed at any moment, the server fails, loses its answers or is gone.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "corvane/netstat/msg_queue.h"
#include "tests/corvane/netstat/stat_session.h"
#include "tests/support/child_process.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

constexpr const char* kChildFilter = "StatCrashChild.DISABLED_LogsEventsUntilKilled";

std::string OwnProgram() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : "";
}

// The run of the SDK that the test kills: it logs `STAT_CHILD_COUNT` events named from
// `STAT_CHILD_FROM` on, one every 30 frames, and runs frames until it is killed.
class StatCrashChild : public NetStatTest {};

TEST_F(StatCrashChild, DISABLED_LogsEventsUntilKilled) {
  const char* data = std::getenv("STAT_CHILD_DATA");
  const char* server = std::getenv("STAT_CHILD_SERVER");
  ASSERT_TRUE(data && server);
  const int from = std::atoi(std::getenv("STAT_CHILD_FROM"));
  const int count = std::atoi(std::getenv("STAT_CHILD_COUNT"));
  // Each run's clock starts a day after the last one's, as real time would go on.
  clock->Advance(86400.0 * std::atoi(std::getenv("STAT_CHILD_RUN")));
  NetStatConfig::IsStatEnabled(false);
  base::Types().Include(DescribeCorVaneNetStat);
  base::Settings<engine::DeviceSettings>().persistentDataPath = data;
  base::ApplySettings(base::ParseJson(std::string(R"({"corvane": {"logServer": ")") + server +
                                      R"(", "appId": "dice", "appSecret": ")" + kSecret +
                                      R"("}})"));
  const auto context = Core::CorVaneContext::Instance();
  const auto plugin = context->AddPlugin<NetStatPlugin>();
  Step();
  context->StartUp();
  for (int frame = 0, logged = 0;; ++frame) {
    Step();
    if (frame % 30 == 0 && logged < count && NetStatConfig::IsStatEnabled()) {
      plugin->LogEvent("e" + std::to_string(from + logged++));
    }
  }
}

class StatCrashTest : public StatSessionTest {
 protected:
  // Starts a run of the SDK on the test's data folder.
  std::unique_ptr<ChildProcess> StartRun(int run, int from, int count) {
    ::setenv("STAT_CHILD_DATA", Path("data").c_str(), 1);
    ::setenv("STAT_CHILD_SERVER", address.c_str(), 1);
    ::setenv("STAT_CHILD_RUN", std::to_string(run).c_str(), 1);
    ::setenv("STAT_CHILD_FROM", std::to_string(from).c_str(), 1);
    ::setenv("STAT_CHILD_COUNT", std::to_string(count).c_str(), 1);
    const size_t logins = logServer.Logins().size();
    auto child = std::make_unique<ChildProcess>(
        std::vector<std::string>{OwnProgram(), std::string("--gtest_filter=") + kChildFilter,
                                 "--gtest_also_run_disabled_tests"},
        Path(""));
    RunUntil([&] { return logServer.Logins().size() > logins; });
    return child;
  }

  // The events in whole records of every statistics file on the disk. Only what is on the disk
  // while no run goes on is sure to be taken later.
  std::set<int> EventsOnDisk() {
    std::set<int> events;
    for (const auto& path : base::files::List(StatDir())) {
      std::string bytes;
      try {
        bytes = base::files::Read(path);
      } catch (const base::FileError&) {
        continue;  // a running SDK renamed it in the meantime
      }
      for (const auto& record : ParseRecords(bytes)) {
        if (record.type == 6) {
          events.insert(
              std::stoi(Proto::Parse<Proto::AppEvent>(record.body).eventname().substr(1)));
        }
      }
    }
    return events;
  }

  std::vector<int> EventsTaken() {
    std::vector<int> numbers;
    for (const auto& name : UploadedEvents()) numbers.push_back(std::stoi(name.substr(1)));
    return numbers;
  }

  // Tells which wait failed, with the run's own log.
  void Until(const char* what, const std::unique_ptr<ChildProcess>& child,
             const std::function<bool()>& condition) {
    try {
      ProcessTest::RunUntil(condition);
    } catch (...) {
      std::cerr << "waited in vain: " << what << "\n";
      for (const auto& name : Names()) std::cerr << "file " << name << "\n";
      if (child) std::cerr << child->Output();
      throw;
    }
  }

  size_t Files(std::string_view extension) {
    size_t count = 0;
    for (const auto& name : Names()) count += name.ends_with(extension);
    return count;
  }
};

TEST_F(StatCrashTest, EveryRecordOnDiskIsTakenOnceInOrderThroughFailuresAndKills) {
  EnableStatistics(300);
  Proto::ConstantConfig config;
  config.set_statisticsenable(true);
  config.set_filesizelimit(300);
  config.set_uploadperiodlimit(30LL * 86400000);
  logServer.SetStatistics(config);
  const std::string logReport = std::string(devserver::LogServer::kRoot) + "/log_report";
  std::set<int> onDisk;
  const auto kill = [&](std::unique_ptr<ChildProcess>& child) {
    child->Signal(SIGKILL);
    EXPECT_EQ(child->Wait(), 128 + SIGKILL);
    const std::set<int> now = EventsOnDisk();
    onDisk.insert(now.begin(), now.end());
    child.reset();
  };

  // Killed once files are going up, in the middle of a record's write as it might be.
  auto child = StartRun(0, 0, 200);
  Until("first uploads", child, [&] { return logServer.StatUploads().size() >= 2; });
  kill(child);
  if (base::files::IsFile(StatDir("out"))) {
    base::files::Append(StatDir("out"),
                        std::string("\x04\0\0\0\x30\0\0\0\x06\0\0\0\0\0\0\0\x0a", 17));
  }

  // The server fails three times, then takes files again; killed in the middle of it all.
  server.SetFault(logReport, devserver::Fault{.status = 503, .times = 3});
  size_t taken = logServer.StatUploads().size();
  child = StartRun(1, 1000, 200);
  Until("uploads after refusals", child,
        [&] { return logServer.StatUploads().size() >= taken + 2; });
  kill(child);

  // The server takes a file and its answer is lost: the run retries what the server holds.
  server.SetFault(logReport, devserver::Fault{.cut = 0, .times = 1});
  taken = logServer.StatUploads().size();
  child = StartRun(2, 2000, 200);
  Until("a lost answer", child,
        [&] { return logServer.StatUploads().size() > taken && Files(".bin") > 0; });
  kill(child);

  // The network dies after the login: files pile up until the run is killed.
  child = StartRun(3, 3000, 200);
  server.Stop();
  Until("files while the network is gone", child, [&] {
    const std::set<int> events = EventsOnDisk();
    return Files(".bin") >= 2 && !events.empty() && *events.rbegin() >= 3000;
  });
  kill(child);
  server.Start(std::stoi(address.substr(address.rfind(':') + 1)));

  // A last run with nothing new, forty days on, sends everything that is left: "out" too, which
  // has grown too old.
  child = StartRun(40, 4000, 0);
  const auto allTaken = [&] {
    const std::vector<int> numbers = EventsTaken();
    const std::set<int> got(numbers.begin(), numbers.end());
    return std::includes(got.begin(), got.end(), onDisk.begin(), onDisk.end());
  };
  try {
    RunUntil(allTaken);
  } catch (...) {
    const std::vector<int> numbers = EventsTaken();
    const std::set<int> got(numbers.begin(), numbers.end());
    for (int n : onDisk) {
      if (!got.count(n)) std::cerr << "missing e" << n << "\n";
    }
    for (const auto& name : Names()) std::cerr << "file " << name << "\n";
    std::cerr << child->Output().substr(0, 200000);
    throw;
  }
  kill(child);

  const std::vector<int> numbers = EventsTaken();
  // Three refusals went before; the lost answer's file was taken once.
  EXPECT_GE(server.Requests(logReport), static_cast<int>(logServer.StatUploads().size()) + 3);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  // What piled up while the network was gone went up afterwards.
  EXPECT_TRUE(std::any_of(onDisk.begin(), onDisk.end(), [](int n) { return n >= 3000; }));
  // The server takes only files that parse whole, under the next sequence of the device.
  EXPECT_EQ(logServer.Refused("log_report"), 0);
  const auto uploads = logServer.StatUploads();
  for (size_t i = 0; i < uploads.size(); ++i) {
    EXPECT_EQ(uploads[i].sequence, static_cast<int64_t>(i + 1));
  }
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
