// Samples the engine's internet reachability every 60th frame while someone watches, tells the
// subscribers of each change, and lets asynchronous code wait until the network can be reached.
//
//   const auto watcher = QMNetworkWatcher::Instance();
//   watcher->ReachabilityChangeEvent.Add([](engine::Reachability now) { ... });
//   watcher->StartWatch();
//   co_await watcher->WaitAvaliable(token);
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "corvane/core/lifecycle/i_on_update_observer.h"
#include "corvane/core/lifecycle/lifecycle_event.h"
#include "platform/base/tasks/cancellation.h"
#include "platform/engine/device/device_settings.h"

namespace QuenMoor::CorVane::Core {

class QMNetworkWatcher : public IOnUpdateObserver,
                         public std::enable_shared_from_this<QMNetworkWatcher> {
 public:
  static constexpr int32_t NETWORK_CHECK_INTERVAL_FRAMES = 60;
  using OnNetworkReachabilityChange = std::function<void(engine::Reachability)>;

  // The process's one watcher, made on first use.
  static std::shared_ptr<QMNetworkWatcher> Instance();

  QMNetworkWatcher();

  // Subscribers are called on the main thread in the order they subscribed. Any thread may
  // subscribe and unsubscribe.
  LifecycleEvent<engine::Reachability> ReachabilityChangeEvent;

  // Any thread. Registering twice has no further effect.
  void StartWatch();
  void StopWatch();
  // The sample of every 60th frame, on the main thread.
  void OnUpdate() override;

  // The last sampled value, not a live reading.
  engine::Reachability internetReachability() const { return _lastReachability; }
  // A live reading.
  static bool IsNetworkAvaliable();
  // Ends on the main thread once a sample finds the network reachable, or at once when it is.
  // A token already cancelled ends it at once; one cancelled later does not.
  base::Task<> WaitAvaliable(base::CancelToken token = {});

  static engine::Reachability EngineReachability();
  static const char* Name(engine::Reachability reachability);

 private:
  using Source = std::shared_ptr<base::TaskSource<bool>>;

  // Main thread only.
  std::deque<Source> NetworkAvaliableDoneSources;
  std::atomic<bool> _isInitialized = false;
  int32_t _count = 0;
  std::atomic<engine::Reachability> _lastReachability = engine::Reachability::NotReachable;
};

}  // namespace QuenMoor::CorVane::Core
