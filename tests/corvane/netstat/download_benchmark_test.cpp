#include <httplib.h>

#include <thread>

#include "corvane/netstat/connection_stat_bindings.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/test_main.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/corvane/netstat/netstat_test.h"

namespace QuenMoor::CorVane::NetStat::Test {
namespace {

class DownloadBenchmarkTest : public NetStatTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeConnectionStats); }

  DownloadBenchmarkTest() {
    server.Get(R"(/config/(\w+)\.json)",
               [this](const httplib::Request& in, httplib::Response& out) {
                 ++hits;
                 if (in.get_header_value("Cache-Control") != "no-cache") out.status = 400;
                 out.set_content("{}", "application/json");
               });
    root = base::Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    // A stop before the loop has begun would leave it running for good.
    while (!server.is_running()) std::this_thread::yield();
  }
  ~DownloadBenchmarkTest() override {
    base::ResetProcess();
    server.stop();
    thread.join();
  }

  TestMain& Place(int threads) {
    auto& bench = *engine::SceneObject::Create("bench")->AddComponent<TestMain>();
    bench.Threads = threads;
    return bench;
  }

  httplib::Server server;
  std::thread thread;
  std::string root;
  std::atomic<int> hits = 0;
};

TEST_F(DownloadBenchmarkTest, EachLoopFetchesTheListTenTimesAndTheTimingsAreLogged) {
  base::Settings<DownloadBenchmarkSettings>().urls = {
      root + "/config/manifest.json", root + "/config/tables.json", root + "/missing/table.json"};
  TestMain& bench = Place(2);
  RunUntil([&] { return bench.IsDone(); });
  EXPECT_EQ(hits, 2 * 2 * 10);
  int failures = 0;
  for (const std::string& line : bench.Logs()) failures += line.ends_with("download fail.");
  EXPECT_EQ(failures, 2 * 10);
  EXPECT_THAT(bench.Logs(), testing::Contains(testing::StartsWith("[0] done, cost ")));
  EXPECT_THAT(bench.Logs(), testing::Contains(testing::StartsWith("[1] done, cost ")));
  EXPECT_THAT(bench.Logs().back(), testing::StartsWith("[ALL] download 60 files, cost "));
  EXPECT_EQ(CountLines("[ALL] download 60 files"), 1);
  EXPECT_GT(CountLines("[http] "), 0);
  // A benchmark of the client, not a reporter.
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
}

TEST_F(DownloadBenchmarkTest, NoLoopsFetchNothing) {
  base::Settings<DownloadBenchmarkSettings>().urls = {root + "/config/manifest.json"};
  TestMain& bench = Place(0);
  RunUntil([&] { return bench.IsDone(); });
  EXPECT_EQ(hits, 0);
  EXPECT_THAT(bench.Logs(), testing::ElementsAre(testing::StartsWith("[ALL] download 0 files")));
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat::Test
