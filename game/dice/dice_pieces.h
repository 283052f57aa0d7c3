// The pieces of the dice table: a dice with its moving rig and visible body, the point it is thrown
// from, the shadow that follows it, and the names of a dice's six local axes.
#pragma once

#include <functional>

#include "platform/engine/animation/animator.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

// A dice's local axis, and through the face map the face that lies on it.
enum class DiceAxisType { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Hands on the touches of the rig that it sits on.
class DiceRigidbody : public engine::Behaviour, public engine::CollisionListener {
 public:
  base::Ref<engine::Rigidbody> _rig;
  std::function<void(const engine::Collision&)> onColliderEnterCallback;

  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void OnWake() override;
};

class DiceController : public engine::Behaviour {
 public:
  base::Ref<engine::Rigidbody> rig;       // a child of the dice, moved by the physics
  base::Ref<DiceRigidbody> diceRig;       // on the rig's object
  base::Ref<engine::Transform> diceBody;  // the visible part inside the rig
  base::Ref<engine::Animator> _animator;  // on the body's object
  std::function<void(DiceController&)> _hitBottomCallback;
  base::Ref<engine::Collider> _collider;  // on the rig's object

  void SetColliderEnable(bool isEnable);
  void SetHitBottomCallback(std::function<void(DiceController&)> callback);
  // The dice root goes to `position`, the rig turns to `rotation`, both in the world.
  void ApplyTransform(engine::Vector3 position, engine::Quaternion rotation);
  // Rig and body back to no local offset and no turn.
  void Reset();
  // Exactly at rest: any velocity at all, however small, is motion.
  bool IsStop() const;
  void PlayAnimation(const std::string& animationName);

 protected:
  void OnWake() override;

 private:
  void OnContact(const engine::Collision& collision);
};

class DiceSpawnPoint;

// The throw values of a spawn point, with its world pose.
struct DiceSpawnPointParam {
  float throwForce = 0;
  engine::Vector3 angular;
  float angularForce = 0;
  engine::Vector3 initRotation;
  float delay = 0;
  engine::Quaternion transformRotation;
  engine::Vector3 transformPosition;
  bool canChangeMesh = false;

  DiceSpawnPointParam() = default;
  explicit DiceSpawnPointParam(const DiceSpawnPoint& spawnPoint);
};

// Where a dice waits and is thrown from, along its forward axis.
class DiceSpawnPoint : public engine::Behaviour {
 public:
  float throwForce = 700;
  engine::Vector3 angular{90, 150, 0};  // the axis of the first spin; normalised before use
  float angularForce = 500;             // radians per second
  engine::Vector3 initRotation;         // Euler degrees at rest and when thrown
  float delay = 0;                      // simulated seconds before the throw
  float remainTime = 0;
  bool isShot = false;
  bool canChangeMesh = false;

  // Takes over the throw values, the source's height and depth, and its heading mirrored; keeps
  // its own x, so that two points that swap stay on their own sides.
  void ApplyParam(const DiceSpawnPoint& spawnPoint);
  void ApplyParam(const DiceSpawnPointParam& param);
};

// A shadow under its dice that shrinks and fades as the dice rises, gone at 10 units.
class DiceFollow : public engine::Behaviour {
 public:
  bool positionX = false, positionY = false, positionZ = false;
  bool scaleX = false, scaleY = false, scaleZ = false;
  bool isChangeAlpha = false;
  base::Ref<engine::Transform> target;
  base::Ref<engine::Renderer> sprite;  // its material's "_Color" carries the opacity
  float _distanceToTarget = 0;

  void Follow();

 private:
  void OnLateUpdate() override { Follow(); }
};

}  // namespace Game
