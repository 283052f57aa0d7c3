// The SDK's session with the log server: one login per process (the application's id and
// secret, the verified device id, the device and application records and what the plugins add),
// whose access token it keeps, then a pull of the server's instructions at the configured
// interval, each request filled and each response read by every plugin.
//
// The worker runs on the main thread; the response handlers run on pool threads, so the token is
// read and written under a lock and the logged-in flag is atomic.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/tasks/cancellation.h"
#include "platform/base/types/object.h"

namespace QuenMoor::CorVane::Core {

class CorVaneContext;

class CorVaneSessionMgr : public base::Object {
 public:
  // Milliseconds: the first wait after a failed login, and how much each next one grows, up to
  // the longest.
  static constexpr int64_t kLoginRetryStartMs = 10000;
  static constexpr int64_t kLoginRetryStepMs = 10000;
  static constexpr int64_t kLoginRetryLongestMs = 120000;
  static constexpr int64_t kFirstPullDelayMs = 10000;

  // Shared, since its requests' handlers hold it weakly.
  static std::shared_ptr<CorVaneSessionMgr> Create(const std::weak_ptr<CorVaneContext>& ctx);
  explicit CorVaneSessionMgr(std::weak_ptr<CorVaneContext> ctx);  // use Create
  ~CorVaneSessionMgr() override;

  // The token of the successful login; none before.
  std::optional<std::string> accessToken() const;
  bool isLoggedIn() const { return _isLoggedIn; }

  // Logs in, waits 10 s, then pulls until the token is cancelled. Ends normally on cancellation;
  // fails when a login request cannot even be built.
  base::Task<> StartWorker(base::CancelToken cancellationToken);
  // Ends once a login has succeeded, at once when one has; retries with growing waits between.
  base::Task<> WaitForCorVaneLoggedInTillDeath(base::CancelToken cancellationToken);
  // One login attempt, shared with any in flight; true at once when logged in.
  base::Task<bool> WaitForCorVaneLoggedIn(base::CancelToken cancellationToken);

 private:
  struct Requests;

  static base::Task<> Work(std::shared_ptr<CorVaneSessionMgr> self, base::CancelToken token);
  static base::Task<> PullLoop(std::shared_ptr<CorVaneSessionMgr> self, base::CancelToken token);
  static base::Task<> LoginLoop(std::shared_ptr<CorVaneSessionMgr> self, base::CancelToken token);
  static base::Task<bool> LoginOnce(std::shared_ptr<CorVaneSessionMgr> self,
                                    base::CancelToken token);

  std::weak_ptr<CorVaneContext> ctx;
  std::unique_ptr<Requests> _requests;
  mutable std::mutex _tokenLock;
  std::optional<std::string> _accessToken;
  std::atomic<bool> _isLoggedIn = false;
};

}  // namespace QuenMoor::CorVane::Core
