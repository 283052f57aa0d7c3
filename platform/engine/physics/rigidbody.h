// What makes an object move under gravity, forces and touches. Its collider is the first enabled
// one on the same object; without one it stands still.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace engine {

class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return _mass; }
  void SetMass(float mass);  // above 0
  // Fractions of the speed lost per second.
  float drag = 0, angularDrag = 0.05f;
  // In radians per second; a faster spin is cut to it before and after each step.
  float maxAngularVelocity = 7;
  bool useGravity = true;

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;  // radians per second about each world axis
  void SetAngularVelocity(Vector3 velocity);
  // A force that lasts the next step only: the velocity grows by force × step / mass.
  void AddForce(Vector3 force);
  bool IsSleeping() const;
  void WakeUp();

  static void Describe(Registry& types);

  // For the physics world.
  struct Body;
  Body& GetBody() const { return *_body; }

 protected:
  void OnWake() override;

 private:
  float _mass = 1;
  std::unique_ptr<Body> _body;
};

}  // namespace engine
