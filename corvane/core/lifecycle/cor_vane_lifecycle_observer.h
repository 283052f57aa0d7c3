// The SDK's one engine component: it turns the engine's lifecycle callbacks into events that the
// SDK context subscribes to, and calls the SDK's per-frame observers. Observers register and
// withdraw from any thread, also while a pass runs; the changes then take effect after it.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "corvane/core/lifecycle/i_on_update_observer.h"
#include "corvane/core/lifecycle/lifecycle_event.h"
#include "platform/engine/scene/behaviour.h"

namespace QuenMoor::CorVane::Core {

class CorVaneLifecycleObserver : public engine::Behaviour {
 public:
  // An observer is held weakly: one whose owner has gone is skipped and forgotten.
  void ScheduleUpdate(const std::shared_ptr<IOnUpdateObserver>& observer);
  void UnscheduleUpdate(const std::shared_ptr<IOnUpdateObserver>& observer);
  bool IsScheduled(const std::shared_ptr<IOnUpdateObserver>& observer) const;

  LifecycleEvent<> StartEvent;
  LifecycleEvent<> DestroyEvent;
  LifecycleEvent<> ResetEvent;  // raised only by the authoring tool
  LifecycleEvent<bool> OnApplicationFocusEvent;
  LifecycleEvent<> OnApplicationQuitEvent;
  LifecycleEvent<bool> OnApplicationPauseEvent;
  LifecycleEvent<> OnDisableEvent;
  LifecycleEvent<> OnEnableEvent;

  // What the authoring tool calls when it resets the component.
  void Reset();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  // Last, with the SDK's other queue: the context's budget of the frame and its observers.
  int UpdateOrder() const override { return 200; }
  void OnDestroy() override;
  void OnDisable() override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnFocus(bool focused) override;

 private:
  using Observer = std::weak_ptr<IOnUpdateObserver>;
  using Observers = std::vector<Observer>;

  static bool Same(const Observer& a, const Observer& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  }
  static bool Contains(const Observers& list, const Observer& observer);
  static void AddTo(Observers& list, const Observer& observer);
  static void RemoveFrom(Observers& list, const Observer& observer);
  void EmptyLists();

  mutable std::mutex IsUpdateRunningLock;
  bool _isUpdateRunning = false;
  Observers UpdateObservers, ToRemoveUpdateObservers, ToAddUpdateObservers;
};

}  // namespace QuenMoor::CorVane::Core
