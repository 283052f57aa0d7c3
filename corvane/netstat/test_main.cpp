#include "corvane/netstat/test_main.h"

#include "corvane/core/time/qm_stop_watch.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/net/http_client.h"

namespace QuenMoor::CorVane::NetStat::Test {

TestMain::TestMain() : URLList(base::Settings<DownloadBenchmarkSettings>().urls) {}

void TestMain::OnWake() { net::SetConnectionsPerServer(kConnectionsPerServer); }

void TestMain::OnStart() { StartRoutine(Run()); }

engine::Routine TestMain::Run() {
  Core::QMStopWatch watch;
  watch.Start();
  std::vector<base::Task<std::vector<std::string>>> loops;
  loops.reserve(Threads);
  for (int n = 0; n < Threads; ++n) loops.push_back(DownloadLoop(n, URLList));
  co_await base::WhenAll(std::vector<base::AnyTask>(loops.begin(), loops.end()));
  watch.Stop();
  for (const auto& loop : loops) {
    const std::vector<std::string> lines = loop.Result();
    _logs.insert(_logs.end(), lines.begin(), lines.end());
  }
  const int64_t files = int64_t{Threads} * static_cast<int64_t>(URLList.size()) * kRoundsPerUrl;
  _logs.push_back("[ALL] download " + std::to_string(files) + " files, cost " +
                  std::to_string(watch.GetLastTaskTimeMillis()) + "ms");
  std::string text;
  for (const std::string& line : _logs) text += (text.empty() ? "" : "\n") + line;
  base::Log::Info(text);
  _done = true;
}

// The list is walked ten times in turn, so every address is fetched as often as the others.
base::Task<std::vector<std::string>> TestMain::DownloadLoop(int n, std::vector<std::string> urls) {
  std::vector<std::string> lines;
  Core::QMStopWatch watch;
  const size_t requests = urls.size() * kRoundsPerUrl;
  for (size_t i = 0; i < requests; ++i) {
    net::HttpRequest request{.url = urls[i % urls.size()]};
    request.headers = {{"Connection", "keep-alive"}, {"Cache-Control", "no-cache"}};
    request.idleReuseSeconds = kIdleSeconds;
    request.trace = true;
    watch.Start();
    const net::HttpResponse response = co_await net::Fetch(std::move(request));
    watch.Stop();
    if (response.outcome != net::HttpOutcome::Answered ||
        !(response.status / 100 == 2 || response.status == 304)) {
      lines.push_back("[" + std::to_string(n) + "] download fail.");
    }
  }
  lines.push_back("[" + std::to_string(n) + "] done, cost " +
                  std::to_string(watch.GetTotalTimeMillis()) + "ms");
  co_return lines;
}

}  // namespace QuenMoor::CorVane::NetStat::Test
