/*
 * Antirotation resets the world rotation to none, at start and while it lives, and Rotate turns
 * its object by adding to a stored angle.
 */
#include "game/anim/rotations.h"

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

void Antirotation::OnStart() {
  Owner().GetTransform().SetRotation(base::Quaternion{});
  // Removes this component, not the object.
  if (destroyOnStart) engine::Destroy(base::Value(base::Ref<Antirotation>(this)));
}

void Antirotation::OnUpdate() {
  auto& transform = Owner().GetTransform();
  if (!(transform.Rotation() == base::Quaternion{})) transform.SetRotation(base::Quaternion{});
}

}  // namespace Game

void Rotate::OnStart() { angle = Owner().GetTransform().EulerAngles(); }

void Rotate::OnUpdate() {
  // Scaled by frame time, so half a second turns 50 degrees.
  angle.y += 100 * engine::Time::Delta();
  Owner().GetTransform().SetEulerAngles(angle);
}
