/*
 * Runs the downloader against a local HTTP server whose routes hold, fail, serve or stall, and
 * checks queueing, retries, timeouts, saved copies and reported events. Downloads advance as the
 * test steps frames, while the server answers on its own threads. The two sides meet in the
 * atomics: hits tells the test what has arrived, and releasedUpTo and closing let the handlers go
 * on. Time comes from a manual clock, so a test decides when a timeout is due.
 */
#include <httplib.h>

#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/host/manager.h"
#include "runtime/runtime.h"
#include "tests/runtime/statistics_queue.h"
#include "tests/support/process_test.h"

using namespace Framework;
using namespace std::literals;

namespace {

// Each test gets its own server, data folder, manager and Lua state. The handlers capture this, so
// the server thread has to be joined before the members go.
class DownloadsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }

  DownloadsTest() {
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    // /hold/N answers "held N" once N is released.
    server.Get(R"(/hold/(\d+))", [this](const httplib::Request& in, httplib::Response& out) {
      // Counted on arrival and before the wait, so a test can tell that a request is being held.
      ++hits;
      const int index = std::stoi(in.matches[1]);
      while (index > releasedUpTo && !closing) std::this_thread::sleep_for(1ms);
      out.set_content("held " + std::to_string(index), "text/plain");
    });
    server.Get("/fail", [this](auto&, httplib::Response& out) {
      ++hits;
      out.status = 500;
    });
    server.Get("/file", [this](auto&, httplib::Response& out) {
      ++hits;
      out.set_content("picture", "application/octet-stream");
    });
    // Half the body, then silence.
    server.Get("/stall", [this](auto&, httplib::Response& out) {
      ++hits;
      // Ten bytes are announced and five sent. The next call comes with offset 5 and waits there,
      // so the client sees a transfer that started and then fell silent.
      out.set_content_provider(10, "text/plain", [this](size_t offset, size_t, auto& sink) {
        if (offset == 0) return sink.write("01234", 5);
        while (!closing) std::this_thread::sleep_for(1ms);
        return false;
      });
    });
    // The port is bound before the thread starts, so root is complete before a test or a script
    // uses it.
    root = base::Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    auto boot = engine::SceneObject::Create("boot");
    manager = boot->AddComponent<Manager>()->AddComponent<DownloaderManager>();
    lua.Globals().Set("root", root);
  }
  ~DownloadsTest() override {
    // Raised first, because the hold and stall handlers poll it and the join would otherwise wait
    // for them. The process is then reset while the server and the fixture's members still exist.
    closing = true;
    base::ResetProcess();
    server.stop();
    thread.join();
  }
  void Step() override {
    // The manual clock and the frame length are separate: a frame lasts 1/60 s for the engine
    // whatever the clock does.
    if (stepSeconds > 0) clock->Advance(stepSeconds);
    engine::RunFrame(1.0 / 60);
  }

  std::shared_ptr<FileDownloader> Start(const std::string& path, std::vector<int>& results,
                                        int retries = 0, const std::string& savePath = "") {
    auto downloader = std::make_shared<FileDownloader>(root + path, savePath);
    downloader->retryTimes = retries;
    // The callback keeps a reference to results, so the vector has to outlive the download. The
    // retry count is set before the start.
    downloader->Download(base::Function([&results](bool ok) { results.push_back(ok); }), {});
    return downloader;
  }

  // Before anything reads the clock from another thread.
  std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
  // At 0 the clock stands still, so slow real time cannot trigger a timeout in tests that do not
  // expect one.
  double stepSeconds = 0;  // how far each frame moves the clock
  httplib::Server server;
  std::thread thread;
  std::string root;
  // Written on one side and read on the other, by the test's thread and the server's threads,
  // hence atomic.
  std::atomic<int> hits = 0, releasedUpTo = 0;
  std::atomic<bool> closing = false;
  base::Ref<DownloaderManager> manager;
  script::State lua;
};

TEST_F(DownloadsTest, SixRunAtOnceAndTheSeventhStartsInTheFrameTheFirstEnds) {
  std::vector<int> results;
  std::vector<std::shared_ptr<FileDownloader>> downloaders;
  for (int i = 1; i <= 7; ++i) downloaders.push_back(Start("/hold/" + std::to_string(i), results));
  // Six requests have arrived and none is answered, so the seventh can be seen waiting.
  RunUntil([&] { return hits == 6; });
  EXPECT_EQ(manager->DownloadingCount(), 6u);
  EXPECT_EQ(manager->WaitingCount(), 1u);
  // Lets go of /hold/1 alone: a handler waits while its index is greater than this value.
  releasedUpTo = 1;
  RunUntil([&] { return !results.empty(); });
  // Checked with no further step after the first result, which is how the test shows that the
  // seventh took the free place in that same frame.
  EXPECT_EQ(manager->WaitingCount(), 0u);
  EXPECT_EQ(manager->DownloadingCount(), 6u);
  EXPECT_EQ(*downloaders[0]->GetBytes(), "held 1");
  releasedUpTo = 7;
  RunUntil([&] { return results.size() == 7; });
  EXPECT_EQ(hits, 7);
  EXPECT_EQ(*downloaders[6]->GetBytes(), "held 7");
  EXPECT_GT(downloaders[6]->connSid, 1'000'000'000'000);  // milliseconds since 1970
}

TEST_F(DownloadsTest, EveryRetryIsAFreshAttemptAndTheScriptHearsOnce) {
  std::vector<int> results;
  auto downloader = Start("/fail", results, 2);
  RunUntil([&] { return !results.empty(); });
  // Extra frames give a second callback or a fourth attempt the chance to show itself.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_THAT(results, testing::ElementsAre(false));
  // The first attempt plus two retries. Each one also logs its own warning, while the callback ran
  // once.
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(downloader->maxRetryTimes, 2);
  EXPECT_FALSE(downloader->GetBytes());
  int warnings = 0;
  for (const std::string& line : LogLines()) {
    warnings += base::Contains(line, "[FileDownloader] Download file failed. URL: [" + root +
                                         "/fail], Error:HTTP/1.1 500");
  }
  EXPECT_EQ(warnings, 3);
}

TEST_F(DownloadsTest, ASilentTransferIsAbortedOnceItsTimeHasPassedWithoutProgress) {
  std::vector<int> results;
  auto downloader = std::make_shared<FileDownloader>(root + "/stall", "");
  downloader->SetTimeout(2);
  downloader->Download(base::Function([&](bool ok) { results.push_back(ok); }), {});
  // The clock must not move before the request has reached the server, so that the time runs out
  // on a transfer that is under way.
  RunUntil([&] { return hits == 1; });
  // In steps of 0.5 s the limit of 2 s is passed after a handful of rounds. The cap of 100 rounds
  // turns a timeout that does not come into a failed expectation instead of an endless loop.
  for (int i = 0; i < 100 && results.empty(); ++i) {
    clock->Advance(0.5);
    Step();
  }
  EXPECT_THAT(results, testing::ElementsAre(false));
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("/stall], Error:timeout")));
}

TEST_F(DownloadsTest, ASavedCopyServesTheNextDownloaderOfItsPath) {
  lua.DoString(R"(
    first = Framework.FileDownloader.New(root .. '/file', 'pics/a.bin')
    first:Download(function(ok) done = ok end, function(progress) seen = progress end)
  )");
  RunUntil([&] { return !lua.DoString("return done").IsNull(); });
  EXPECT_EQ(base::files::Read(Path("data/pics/a.bin")), "picture");
  lua.DoString(R"(
    second = Framework.FileDownloader.New(root .. '/file', 'pics/a.bin')
    again = nil
    second:Download(function(ok) again = ok end, nil)
  )");
  // The second downloader names the saved file as its source, with no wait for its completion.
  EXPECT_THAT(
      lua.DoString("return second:GetURL()").AsString(),
      testing::AllOf(testing::StartsWith("file:///"), testing::EndsWith("/data/pics/a.bin")));
  RunUntil([&] { return !lua.DoString("return again").IsNull(); });
  EXPECT_EQ(lua.DoString("return second:GetBytes()"), base::Value("picture"));
  // Still the one request of the first downloader, so the second got its bytes from the disk.
  EXPECT_EQ(hits, 1);
  EXPECT_THAT(LogLines(), testing::Contains(
                              testing::EndsWith("[FileDownloader] Local file from local: a.bin")));
}

TEST_F(DownloadsTest, ADownloadStartedInsideTheCompletionKeepsItsNewCallbacks) {
  // The same object is started again while its completion callback is still running. If the
  // downloader cleared its callbacks after calling them, the second pair would be lost and the
  // wait below would not end.
  lua.DoString(R"(
    calls = {}
    d = Framework.FileDownloader.New(root .. '/file', '')
    d:Download(function(ok)
      calls[#calls + 1] = 'first'
      d:Download(function(ok) calls[#calls + 1] = 'second' end, function() end)
    end, nil)
  )");
  RunUntil([&] { return lua.DoString("return #calls").As<int>() == 2; });
  EXPECT_EQ(lua.DoString("return table.concat(calls, ' ')"), base::Value("first second"));
}

TEST_F(DownloadsTest, ACopyThatCannotBeWrittenLeavesNothingBehindAndTheDownloadStillSucceeds) {
  // A plain file takes the place of the folder that the saved copy needs, so the copy cannot be
  // created.
  WriteFile("data/blocked", "a file where a folder should be");
  std::vector<int> results;
  auto downloader = Start("/file", results, 0, "blocked/a.bin");
  RunUntil([&] { return !results.empty(); });
  EXPECT_THAT(results, testing::ElementsAre(true));
  EXPECT_EQ(*downloader->GetBytes(), "picture");
  EXPECT_FALSE(base::files::IsFile(Path("data/blocked/a.bin")));
  // The failed copy shows up as one logged error, not as a failed download.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

namespace {

TEST_F(DownloadsTest, EveryAttemptAtTheNetworkIsReportedAsACdnDownload) {
  QuenMoor::CorVane::NetStat::NetStatConfig::IsStatEnabled(true);
  // Moving the clock every frame gives the first transfer a duration above 0 and lets the stalled
  // one reach its limit of 1 s after about 50 frames.
  stepSeconds = 0.02;
  std::vector<int> results;
  const auto good = Start("/file", results, 0, "saved.bin");
  // Waiting for each result before the next start fixes the order of the events, which are checked
  // by index below.
  RunUntil([&] { return results.size() == 1; });
  const auto failing = Start("/fail", results, 2);
  RunUntil([&] { return results.size() == 2; });
  // The saved copy is read from the disk, which is no transfer to report.
  Start("/file", results, 0, "saved.bin");
  RunUntil([&] { return results.size() == 3; });
  auto stalled = std::make_shared<FileDownloader>(root + "/stall", "");
  stalled->SetTimeout(1);
  stalled->Download(base::Function([&](bool ok) { results.push_back(ok); }), {});
  RunUntil([&] { return results.size() == 4; });
  EXPECT_THAT(results, testing::ElementsAre(true, false, true, false));

  const auto events = TakeQueuedNetworkEvents();
  // One success, three attempts at /fail and one stalled transfer; the read of the saved copy adds
  // none.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_TRUE(events[0].success());
  EXPECT_TRUE(events[0].iscdn());
  EXPECT_EQ(events[0].url(), root + "/file");
  // The length of "picture".
  EXPECT_EQ(events[0].filesize(), 7);
  EXPECT_GT(events[0].downloadtime(), 0);
  EXPECT_EQ(events[0].connsid(), good->connSid);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(events[i].success());
    EXPECT_EQ(events[i].errorcode(), 1500);
    EXPECT_THAT(events[i].errorstr(), testing::StartsWith("HTTP/1.1 500"));
    // Events 1 to 3 report 0, 1 and 2 earlier tries, and all three carry the connSid of the one
    // downloader.
    EXPECT_EQ(events[i].connretriedtimes(), i - 1);
    EXPECT_EQ(events[i].connsid(), failing->connSid);
  }
  EXPECT_EQ(events[4].errorcode(), 120);
  EXPECT_EQ(events[4].errorstr(), "timeout");
}

}  // namespace
