/*
 * Turns changes in a behaviour's flags and its object's state into wake, enable and disable hooks
 * through Reconcile, and keeps the routines it started so that they can be stopped together.
 */
#include "platform/engine/scene/behaviour.h"

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/scene/world.h"

namespace engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }
std::string Component::ToString() const { return Name() + " (" + GetClass().Name() + ")"; }
bool Component::IsDoomed() const { return _doomed || _owner->IsDoomed(); }

void Behaviour::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_woken) Reconcile();
}

Routine Behaviour::StartRoutine(Routine routine) {
  if (!routine) return routine;
  if (IsDestroyed() || !Owner().IsActiveInHierarchy()) {
    Log::Error("A routine cannot start on the inactive object '" + Name() + "'");
    routine.Stop();
    return routine;
  }
  if (_routines.size() == _routines.capacity()) {
    // Ended ones are swept out only when the next push would have to grow the list.
    std::erase_if(_routines, [](const Routine& each) { return !each; });
  }
  _routines.push_back(routine);
  routine.Run()->Start();
  return routine;
}

void Behaviour::StopAllRoutines() {
  // The list is emptied first, so a stop that reaches back here cannot disturb the loop.
  for (const Routine& routine : std::exchange(_routines, {})) routine.Stop();
}

void Behaviour::Reconcile() {
  // Read anew after every hook, which may have changed any of it.
  auto present = [this] { return !_dying && Owner().IsActiveInHierarchy(); };
  // Marked before the call, so a Reconcile from inside OnWake cannot wake it twice. A disabled
  // behaviour wakes too.
  if (present() && !std::exchange(_woken, true)) Log::Guard([this] { OnWake(); });
  if (const bool wanted = present() && _enabled; wanted != _live) {
    _live = wanted;
    if (wanted) Global<World>().Enlist(*this);
    Log::Guard([&] { wanted ? OnEnable() : OnDisable(); });
  }
  if (!present()) StopAllRoutines();
}

}  // namespace engine
