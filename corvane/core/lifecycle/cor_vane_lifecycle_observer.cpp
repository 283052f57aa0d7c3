/*
 * Runs the per-frame observers and passes the other engine callbacks on as events. One lock guards
 * a running flag and three lists: the live one, and two for additions and removals asked for
 * during a pass. OnUpdate raises the flag, calls a copy of the live list with the lock released,
 * then merges the pending lists and lowers the flag. Waking and destroying empty all three lists.
 */
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"

#include <algorithm>

#include "corvane/core/log/qm_logger.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger =
      QMLogger::GetLogger<CorVaneLifecycleObserver>()->WithPrefixTag("CorVane");
  return s_logger;
}

std::string Flag(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// Matches by shared ownership without locking the pointers, so an entry whose observer has gone
// can still be found.
bool CorVaneLifecycleObserver::Contains(const Observers& list, const Observer& observer) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Observer& present) { return Same(present, observer); });
}

void CorVaneLifecycleObserver::AddTo(Observers& list, const Observer& observer) {
  if (!Contains(list, observer)) list.push_back(observer);
}

void CorVaneLifecycleObserver::RemoveFrom(Observers& list, const Observer& observer) {
  std::erase_if(list, [&](const Observer& present) { return Same(present, observer); });
}

void CorVaneLifecycleObserver::ScheduleUpdate(const std::shared_ptr<IOnUpdateObserver>& observer) {
  if (!observer) return;
  std::lock_guard lock(IsUpdateRunningLock);
  if (!_isUpdateRunning) {
    AddTo(UpdateObservers, observer);
  } else {
    // The latest call wins: an observer sits in at most one pending list, so the merge gives the
    // same result in either order.
    RemoveFrom(ToRemoveUpdateObservers, observer);
    AddTo(ToAddUpdateObservers, observer);
  }
}

void CorVaneLifecycleObserver::UnscheduleUpdate(
    const std::shared_ptr<IOnUpdateObserver>& observer) {
  if (!observer) return;
  std::lock_guard lock(IsUpdateRunningLock);
  if (!_isUpdateRunning) {
    RemoveFrom(UpdateObservers, observer);
  } else {
    // The running pass walks its own copy, so an observer withdrawn before its turn is still
    // called once more.
    AddTo(ToRemoveUpdateObservers, observer);
    RemoveFrom(ToAddUpdateObservers, observer);
  }
}

bool CorVaneLifecycleObserver::IsScheduled(
    const std::shared_ptr<IOnUpdateObserver>& observer) const {
  std::lock_guard lock(IsUpdateRunningLock);
  // Reads the live list only: during a pass, an observer just scheduled gives false and one just
  // withdrawn still gives true.
  return Contains(UpdateObservers, observer);
}

void CorVaneLifecycleObserver::OnUpdate() {
  Observers observers;
  {
    std::lock_guard lock(IsUpdateRunningLock);
    _isUpdateRunning = true;
    observers = UpdateObservers;
  }
  // Registrations and withdrawals wait in the pending lists meanwhile. The pass walks a copy all
  // the same, since an observer may destroy this component, which empties the lists.
  for (const Observer& entry : observers) {
    const auto observer = entry.lock();
    if (!observer) continue;
    try {
      observer->OnUpdate();
    } catch (const std::exception& error) {
      Logger()->Error(error);
    }
  }
  std::lock_guard lock(IsUpdateRunningLock);
  for (const Observer& added : ToAddUpdateObservers) AddTo(UpdateObservers, added);
  ToAddUpdateObservers.clear();
  for (const Observer& removed : ToRemoveUpdateObservers) RemoveFrom(UpdateObservers, removed);
  ToRemoveUpdateObservers.clear();
  std::erase_if(UpdateObservers, [](const Observer& entry) { return entry.expired(); });
  // Lowered under the same lock as the merge, so no change can land in a pending list already
  // emptied.
  _isUpdateRunning = false;
}

void CorVaneLifecycleObserver::EmptyLists() {
  std::lock_guard lock(IsUpdateRunningLock);
  UpdateObservers.clear();
  ToRemoveUpdateObservers.clear();
  ToAddUpdateObservers.clear();
}

void CorVaneLifecycleObserver::OnWake() {
  Logger()->Info("Lifecycle Awake");
  EmptyLists();
}

void CorVaneLifecycleObserver::OnStart() {
  Logger()->Info("Lifecycle Start");
  StartEvent.Raise();
}

void CorVaneLifecycleObserver::OnDestroy() {
  Logger()->Info("Lifecycle OnDestroy");
  {
    std::lock_guard lock(IsUpdateRunningLock);
    _isUpdateRunning = false;
  }
  // Called with the lock released, since it takes the same non-recursive mutex.
  EmptyLists();
  DestroyEvent.Raise();
}

void CorVaneLifecycleObserver::Reset() {
  Logger()->Debug("Lifecycle Reset");
  ResetEvent.Raise();
}

void CorVaneLifecycleObserver::OnDisable() {
  // The lists are left alone, so observers stay registered across a disable and enable.
  Logger()->Info("Lifecycle OnDisable");
  OnDisableEvent.Raise();
}

void CorVaneLifecycleObserver::OnEnable() {
  Logger()->Info("Lifecycle OnEnable");
  OnEnableEvent.Raise();
}

void CorVaneLifecycleObserver::OnPause(bool paused) {
  Logger()->Event("Lifecycle OnApplicationPause: " + Flag(paused));
  OnApplicationPauseEvent.Raise(paused);
}

void CorVaneLifecycleObserver::OnQuit() {
  Logger()->Event("Lifecycle OnApplicationQuit");
  OnApplicationQuitEvent.Raise();
}

void CorVaneLifecycleObserver::OnFocus(bool focused) {
  Logger()->Event("Lifecycle OnApplicationFocus: " + Flag(focused));
  OnApplicationFocusEvent.Raise(focused);
}

}  // namespace QuenMoor::CorVane::Core
