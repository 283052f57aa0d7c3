#include "platform/net/http_client.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/net/http_job.h"

namespace net {
namespace {

class IoThread {
 public:
  IoThread() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) throw Error("the HTTP library did not start");
    _multi = curl_multi_init();
    _thread = std::thread([this] { Run(); });
  }

  ~IoThread() { curl_multi_cleanup(_multi); }

  void Add(std::unique_ptr<HttpJob> job) {
    std::lock_guard lock(_mutex);
    if (!_stopping) _arrivals.push_back(std::move(job));
    Wake();
  }

  void Wake() { curl_multi_wakeup(_multi); }

  void LimitConnectionsPerServer(long limit) {
    _hostLimit = limit;
    Wake();
  }

  void StopThreads() {
    _stopping = true;
    Wake();
    if (_thread.joinable()) _thread.join();
  }

 private:
  // How often stalls are looked for while something runs.
  static constexpr int kBusyPollMilliseconds = 50;

  void Run() {
    while (!_stopping) {
      ApplyHostLimit();
      StartArrivals();
      int active = 0;
      curl_multi_perform(_multi, &active);
      FinishEnded();
      DropUnwanted();
      curl_multi_poll(_multi, nullptr, 0, _running.empty() ? 60'000 : kBusyPollMilliseconds,
                      nullptr);
    }
    StartArrivals();
    while (!_running.empty()) Take(_running.begin()->first)->Fail(HttpOutcome::Aborted, "aborted");
  }

  // The multi handle is this thread's alone, so a new limit waits here for it.
  void ApplyHostLimit() {
    const long limit = _hostLimit;
    if (limit == _appliedHostLimit) return;
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, limit);
    _appliedHostLimit = limit;
  }

  void StartArrivals() {
    std::unique_lock lock(_mutex);
    auto arrivals = std::exchange(_arrivals, {});
    lock.unlock();
    for (auto& job : arrivals) {
      if (!job->IsWanted()) continue;
      try {
        CURL* handle = job->Prepare();
        curl_multi_add_handle(_multi, handle);
        _running[handle] = std::move(job);
      } catch (const Error& error) {
        job->Fail(HttpOutcome::Failed, error.what());
      }
    }
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      const CURLcode code = message->data.result;
      Take(message->easy_handle)->Finish(code);
    }
  }

  void DropUnwanted() {
    for (auto next = _running.begin(); next != _running.end();) {
      const auto& [handle, job] = *next++;
      if (!job->IsWanted() || job->HasStalled()) {
        Take(handle)->Fail(HttpOutcome::TimedOut, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
      }
    }
  }

  std::unique_ptr<HttpJob> Take(CURL* handle) {
    curl_multi_remove_handle(_multi, handle);
    return std::move(_running.extract(handle).mapped());
  }

  CURLM* _multi = nullptr;
  std::mutex _mutex;
  std::vector<std::unique_ptr<HttpJob>> _arrivals;
  std::map<CURL*, std::unique_ptr<HttpJob>> _running;
  std::atomic<bool> _stopping = false;
  std::atomic<long> _hostLimit = 0;
  long _appliedHostLimit = 0;
  std::thread _thread;
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

HttpTransfer HttpTransfer::Start(HttpRequest request) {
  HttpTransfer transfer;
  Global<IoThread>().Add(std::make_unique<HttpJob>(std::move(request), transfer));
  return transfer;
}

void SetConnectionsPerServer(int limit) {
  Global<IoThread>().LimitConnectionsPerServer(std::max(limit, 0));
}

void HttpTransfer::Abort() const {
  if (_result.Succeed(HttpResponse{.outcome = HttpOutcome::Aborted, .error = "aborted"})) {
    Global<IoThread>().Wake();
  }
}

}  // namespace net
