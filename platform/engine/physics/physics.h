// Rigid bodies that fall, collide and come to rest. The frame steps them by its fixed step unless
// `Physics::SetAutoSimulation(false)`; then only `Physics::Simulate` moves them.
//
// A body is a Rigidbody with an enabled collider on the same object; a collider on an object
// without a Rigidbody is a static one (a table, a wall). Each step first takes over what changed
// in the scene since the last one (poses, parents' too; activity; enabled colliders; meshes), then
// moves the bodies, writes their poses back to their transforms and tells listeners of the touches
// that began. A body that lies still for `SleepTime()` seconds goes to sleep with a velocity of
// exactly zero.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class Collider;

// What a listener hears when one of its object's colliders starts touching another.
struct Collision {
  Ref<Collider> collider;       // the other one
  Ref<SceneObject> gameObject;  // its object
  Vector3 point;                // a world point of the touch
  Vector3 normal;               // from the other towards this one
  Vector3 relativeVelocity;     // of the other, seen from this one, in units per second

  static void Describe(Registry& types);
};

// For a behaviour on an object that has a collider: told inside the step, once per new touch.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

class Physics {
 public:
  static bool AutoSimulation();
  static void SetAutoSimulation(bool automatic);
  static Vector3 Gravity();  // units per second squared; (0, -9.81, 0) at first
  static void SetGravity(Vector3 gravity);
  // Seconds of lying still before a body sleeps; 0.2 at first.
  static float SleepTime();
  static void SetSleepTime(float seconds);

  // One step of `seconds`, which must be above 0.
  static void Simulate(float seconds);

  static void Describe(Registry& types);
};

}  // namespace engine
