// A component that hears the life of its object and the frames, and runs routines.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/routine.h"

namespace engine {

enum class Hook { FixedUpdate, Update, LateUpdate };

class Behaviour : public Component {
 public:
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _live; }

  // Where its frame hooks run among the others': lower first, equal ones in the order in which
  // they started. Services whose work the others read in the same frame run early.
  virtual int UpdateOrder() const { return 0; }

  // Routines stop when the object is deactivated or the behaviour destroyed, not when it is
  // disabled. On an inactive object an error is logged and the routine never runs.
  Routine StartRoutine(Routine routine);
  void StopAllRoutines();

  static void Describe(Registry& types);

 protected:
  // Once, inside the call that first makes it part of an active object.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before its first update. What another start enables starts in the next frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after OnWake. Refs to it and its object still test true.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // One that is not overridden takes the behaviour off that hook's list, so it costs nothing.
  virtual void OnFixedUpdate() { Ignore(Hook::FixedUpdate); }
  virtual void OnUpdate() { Ignore(Hook::Update); }
  virtual void OnLateUpdate() { Ignore(Hook::LateUpdate); }

  void Ignore(Hook hook) { _ignores[static_cast<int>(hook)] = true; }
  // Calls whichever of wake, enable and disable its flags and its object's now call for.
  void Reconcile();

  bool _enabled = true, _woken = false, _live = false, _started = false;
  bool _ignores[3] = {}, _listed[3] = {};
  std::vector<Routine> _routines;
};

}  // namespace engine
