/*
 * These functions register the physics types with a Registry under names in the `Engine`
 * namespace, pairing each name with a member or accessor. DescribePhysics is the entry point that
 * runs the four Describe functions in turn. Nothing is simulated here: reads and writes made
 * through the registry reach the same setters and fields that C++ callers use.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

void Collision::Describe(Registry& types) {
  types.Record<Collision>("Engine.Collision")
      .Field("collider", &Collision::collider)
      .Field("gameObject", &Collision::gameObject)
      .Field("point", &Collision::point)
      .Field("normal", &Collision::normal)
      .Field("relativeVelocity", &Collision::relativeVelocity);
}

void Physics::Describe(Registry& types) {
  // `Names` labels the parameters of the entry just before it, so it must stay directly behind
  // `Simulate`.
  types.Statics("Engine.Physics")
      .StaticProperty("autoSimulation", &Physics::AutoSimulation, &Physics::SetAutoSimulation)
      .StaticProperty("gravity", &Physics::Gravity, &Physics::SetGravity)
      .StaticProperty("sleepTime", &Physics::SleepTime, &Physics::SetSleepTime)
      .Static("Simulate", &Physics::Simulate)
      .Names("seconds");
}

void Collider::Describe(Registry& types) {
  types.Class<Collider, Behaviour>("Engine.Collider");
  // Collider is registered as the parent of the two shapes below, but without a construct function
  // the registry has nothing to make a bare one with.
  ClassOf<Collider>().construct = nullptr;
  types.Class<BoxCollider, Collider>("Engine.BoxCollider")
      .Stored("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Stored("size", &BoxCollider::Size, &BoxCollider::SetSize);
  types.Class<MeshCollider, Collider>("Engine.MeshCollider")
      .Stored("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
}

void Rigidbody::Describe(Registry& types) {
  using T = Rigidbody;
  // Mass and the two velocities go through their accessors, while the drags, the spin limit and
  // the gravity flag are written straight into the public members.
  types.Class<T, Behaviour>("Engine.Rigidbody")
      .Stored("mass", &T::Mass, &T::SetMass)
      .Field("drag", &T::drag)
      .Field("angularDrag", &T::angularDrag)
      .Field("maxAngularVelocity", &T::maxAngularVelocity)
      .Field("useGravity", &T::useGravity)
      .Property("velocity", &T::Velocity, &T::SetVelocity)
      .Property("angularVelocity", &T::AngularVelocity, &T::SetAngularVelocity)
      .Method("AddForce", &T::AddForce)
      .Names("force")
      .Method("IsSleeping", &T::IsSleeping)
      .Method("WakeUp", &T::WakeUp);
}

void DescribePhysics(Registry& types) {
  Collision::Describe(types);
  Physics::Describe(types);
  Collider::Describe(types);
  Rigidbody::Describe(types);
}

}  // namespace engine
