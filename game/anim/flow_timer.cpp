/*
 * Writes the time since enabling into a material property on each update and puts it back to 0 on
 * disable. OnWake has to find the material first; the other methods write nothing while it is
 * null.
 */
#include "game/anim/flow_timer.h"

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/graphic.h"

namespace Game {

void FlowTimer::OnWake() {
  const auto graphic = Owner().GetComponent<engine::Graphic>();
  _material = graphic ? graphic->GetMaterial() : nullptr;
  if (!_material || !_material->HasProperty(_propertyName)) {
    _material = nullptr;
    SetEnabled(false);
  }
}

void FlowTimer::OnEnable() { _startTime = float(engine::Time::Now()); }

void FlowTimer::OnUpdate() {
  if (_material) _material->SetFloat(_propertyName, float(engine::Time::Now()) - _startTime);
}

void FlowTimer::OnDisable() {
  if (_material) _material->SetFloat(_propertyName, 0);
}

}  // namespace Game
