/*
 * Polls the engine's reachability from the frame update and turns the samples into change events
 * and finished waits. StartWatch registers the watcher with the context's lifecycle observer,
 * which drives OnUpdate; that method compares each sample with _lastReachability, raises the event
 * on a difference and completes the queued source when the network is there. WaitAvaliable moves
 * to the main thread before it touches the queue, which has no lock of its own.
 */
#include "corvane/core/network/qm_network_watcher.h"

#include "corvane/core/async/async_utils.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/pool/qm_singleton.h"
#include "platform/engine/device/application.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<QMNetworkWatcher>()->WithPrefixTag("CorVane");
  return s_logger;
}

// Off the main thread only an existing context is used, so the result may be null and callers
// check it.
std::shared_ptr<CorVaneContext> Context() {
  return AsyncUtils::IsInMainThread() ? CorVaneContext::Instance() : CorVaneContext::Existing();
}

}  // namespace

std::shared_ptr<QMNetworkWatcher> QMNetworkWatcher::Instance() {
  return QMSingleton::GetInstance<QMNetworkWatcher>();
}

engine::Reachability QMNetworkWatcher::EngineReachability() {
  return engine::Application::Facts().reachability;
}

const char* QMNetworkWatcher::Name(engine::Reachability reachability) {
  switch (reachability) {
    case engine::Reachability::NotReachable:
      return "NotReachable";
    case engine::Reachability::CarrierData:
      return "CarrierData";
    case engine::Reachability::LocalNetwork:
      return "LocalNetwork";
  }
  // Reached only by a value outside the named enumerators.
  return "Unknown";
}

QMNetworkWatcher::QMNetworkWatcher() {
  Logger()->Debug("create instance");
  if (AsyncUtils::IsInMainThread()) {
    _lastReachability = EngineReachability();
    _isInitialized = true;
    Logger()->Debug(
        [this] { return std::string("current reachability ") + Name(_lastReachability); });
    return;
  }
  // The first sample takes the value again, without an event.
  AsyncUtils::RunOnMainThread([this] {
    // If OnUpdate has sampled before this job runs, its value is kept.
    if (!_isInitialized) _lastReachability = EngineReachability();
  });
}

void QMNetworkWatcher::StartWatch() {
  Logger()->Info("start watch");
  const auto context = Context();
  if (!context) return;
  if (const auto observer = context->lifecycleObserver())
    observer->ScheduleUpdate(shared_from_this());
}

void QMNetworkWatcher::StopWatch() {
  Logger()->Info("stop watch");
  const auto context = Context();
  if (!context) return;
  if (const auto observer = context->lifecycleObserver()) {
    observer->UnscheduleUpdate(shared_from_this());
  }
}

void QMNetworkWatcher::OnUpdate() {
  // The counter runs 1, 2, ... 59, 0, so the first sample falls on the 60th update, not the first.
  _count = (_count + 1) % NETWORK_CHECK_INTERVAL_FRAMES;
  if (_count != 0) return;
  const engine::Reachability reachability = EngineReachability();
  if (!_isInitialized) {
    _isInitialized = true;
    _lastReachability = reachability;
  } else if (reachability != _lastReachability) {
    // Stored before the event is raised, so a subscriber that reads internetReachability() sees
    // the new value.
    _lastReachability = reachability;
    Logger()->Debug([reachability] {
      return std::string("NotifyReachabilityChange -> ") + Name(reachability);
    });
    ReachabilityChangeEvent.Raise(reachability);
  }
  if (reachability == engine::Reachability::NotReachable) return;
  // The queue is emptied before any source completes, so a waiter that resumes and waits again
  // queues a new source instead of changing the list being walked. This runs on every reachable
  // sample, not just after a change.
  std::deque<Source> waiting = std::exchange(NetworkAvaliableDoneSources, {});
  for (const Source& source : waiting) source->Succeed(true);
}

bool QMNetworkWatcher::IsNetworkAvaliable() {
  return EngineReachability() != engine::Reachability::NotReachable;
}

base::Task<> QMNetworkWatcher::WaitAvaliable(base::CancelToken token) {
  // Keeps the watcher alive while the coroutine is suspended.
  const auto self = shared_from_this();
  if (!AsyncUtils::IsInMainThread()) {
    Logger()->Debug("to main thread");
    co_await Awaiters::WaitForMainThread();
  }
  if (IsNetworkAvaliable()) {
    Logger()->Debug("Network is reachable");
    co_return;
  }
  if (token.IsCancelled()) {
    Logger()->Debug("Cancel is requested");
    co_return;
  }
  Source source;
  // A source is added only to an empty queue, so it holds at most one, and later waiters share it.
  if (NetworkAvaliableDoneSources.empty()) {
    Logger()->Debug("create source");
    source = std::make_shared<base::TaskSource<bool>>();
    NetworkAvaliableDoneSources.push_back(source);
  } else {
    Logger()->Debug("reuse source");
    source = NetworkAvaliableDoneSources.front();
  }
  Logger()->Debug("wait done source");
  // Only OnUpdate completes the source, so this wait relies on the watcher being registered
  // through StartWatch.
  co_await source->GetTask();
}

}  // namespace QuenMoor::CorVane::Core
