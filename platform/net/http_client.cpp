#include "platform/net/http_client.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/net/curl_library.h"
#include "platform/net/http_job.h"

namespace net {
namespace {

class IoThread {
 public:
  ~IoThread() {
    if (_multi) _curl->multiCleanup(_multi);
  }

  void Add(std::unique_ptr<HttpJob> job) {
    std::unique_lock lock(_mutex);
    if (!_failure.empty()) {
      const std::string failure = _failure;
      lock.unlock();
      return job->Fail(HttpOutcome::Failed, failure);
    }
    if (_stopping) return;
    _arrivals.push_back(std::move(job));
    // Started by the first transfer, so that a program that has sent none has not loaded libcurl.
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    WakeLocked();
  }

  void Wake() {
    std::lock_guard lock(_mutex);
    WakeLocked();
  }

  void LimitConnectionsPerServer(long limit) {
    _hostLimit = limit;
    Wake();
  }

  void StopThreads() {
    std::unique_lock lock(_mutex);
    _stopping = true;
    WakeLocked();
    std::thread thread = std::move(_thread);
    lock.unlock();
    if (thread.joinable()) thread.join();
  }

 private:
  // How often stalls are looked for while something runs.
  static constexpr int kBusyPollMilliseconds = 50;

  // Until the library is there the thread is not waiting in it, and it starts what has arrived
  // meanwhile once it is.
  void WakeLocked() {
    if (_multi) _curl->multiWakeup(_multi);
  }

  void Run() {
    if (!Start()) return;
    while (!_stopping) {
      ApplyHostLimit();
      StartArrivals();
      int active = 0;
      _curl->multiPerform(_multi, &active);
      FinishEnded();
      DropUnwanted();
      _curl->multiPoll(_multi, nullptr, 0, _running.empty() ? 60'000 : kBusyPollMilliseconds,
                       nullptr);
    }
    StartArrivals();
    while (!_running.empty()) Take(_running.begin()->first)->Fail(HttpOutcome::Aborted, "aborted");
  }

  // Loads the library here rather than on the thread that asked first. Without it every transfer
  // fails, those waiting and those to come, with the reason.
  bool Start() {
    try {
      const CurlLibrary& curl = Curl();
      CURLM* multi = curl.multiInit();
      if (!multi) throw Error("the HTTP library did not start");
      std::lock_guard lock(_mutex);
      _curl = &curl;
      _multi = multi;
      return true;
    } catch (const std::exception& error) {
      std::unique_lock lock(_mutex);
      _failure = error.what();
      auto waiting = std::exchange(_arrivals, {});
      lock.unlock();
      for (auto& job : waiting) job->Fail(HttpOutcome::Failed, error.what());
      return false;
    }
  }

  // The multi handle is this thread's alone, so a new limit waits here for it.
  void ApplyHostLimit() {
    const long limit = _hostLimit;
    if (limit == _appliedHostLimit) return;
    _curl->multiSetopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, limit);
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
        _curl->multiAddHandle(_multi, handle);
        _running[handle] = std::move(job);
      } catch (const Error& error) {
        job->Fail(HttpOutcome::Failed, error.what());
      }
    }
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = _curl->multiInfoRead(_multi, &left)) {
      const CURLcode code = message->data.result;
      Take(message->easy_handle)->Finish(code);
    }
  }

  void DropUnwanted() {
    for (auto next = _running.begin(); next != _running.end();) {
      const auto& [handle, job] = *next++;
      if (!job->IsWanted() || job->HasStalled()) {
        Take(handle)->Fail(HttpOutcome::TimedOut, _curl->easyStrerror(CURLE_OPERATION_TIMEDOUT));
      }
    }
  }

  std::unique_ptr<HttpJob> Take(CURL* handle) {
    _curl->multiRemoveHandle(_multi, handle);
    return std::move(_running.extract(handle).mapped());
  }

  const CurlLibrary* _curl = nullptr;
  CURLM* _multi = nullptr;
  std::mutex _mutex;
  std::string _failure;  // why the library could not be had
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
