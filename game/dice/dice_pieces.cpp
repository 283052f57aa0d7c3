/*
 * Implements the parts that a thrown dice is built from. A contact travels from the physics
 * through DiceRigidbody to the DiceController that hooked itself in on waking, and goes on to the
 * hit callback only if the object touched is named "Bottom". Spawn points hand their throw values
 * to each other through a parameter snapshot, and the shadow derives its size and opacity from its
 * distance to the target.
 */
#include "game/dice/dice_pieces.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace Game {

using engine::Quaternion;
using engine::Vector3;

void DiceRigidbody::OnWake() { _rig = Owner().GetComponent<engine::Rigidbody>(); }

void DiceRigidbody::OnCollisionEnter(const engine::Collision& collision) {
  if (onColliderEnterCallback) onColliderEnterCallback(collision);
}

void DiceController::OnWake() {
  if (diceRig) {
    diceRig->onColliderEnterCallback =
        [self = base::Ref<DiceController>(this)](const engine::Collision& collision) {
          if (self) self->OnContact(collision);
        };
  }
  if (diceBody) _animator = diceBody->Owner().GetComponent<engine::Animator>();
  if (rig) _collider = rig->Owner().GetComponent<engine::Collider>();
  // A dice starts without collisions; they must be switched on through SetColliderEnable before a
  // throw can report touches.
  SetColliderEnable(false);
}

void DiceController::OnContact(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->Name() != "Bottom") return;
  if (_hitBottomCallback) _hitBottomCallback(*this);
}

void DiceController::SetColliderEnable(bool isEnable) {
  if (_collider) _collider->SetEnabled(isEnable);
}

void DiceController::SetHitBottomCallback(std::function<void(DiceController&)> callback) {
  _hitBottomCallback = std::move(callback);
}

// The rig keeps its local offset when the root moves, so it sits exactly at `position` only once
// Reset has cleared that offset.
void DiceController::ApplyTransform(Vector3 position, Quaternion rotation) {
  GetTransform().SetPosition(position);
  rig->GetTransform().SetRotation(rotation);
}

void DiceController::Reset() {
  // The body is optional and skipped when unset, but the rig is dereferenced here and must be
  // present.
  for (engine::Transform* part : {&rig->GetTransform(), diceBody.Get()}) {
    if (!part) continue;
    part->SetLocalPosition({});
    part->SetLocalRotation({});
  }
}

bool DiceController::IsStop() const { return rig->Velocity().Length() <= 0; }

void DiceController::PlayAnimation(const std::string& animationName) {
  if (_animator) _animator->Play(animationName, 0, std::nullopt);
}

DiceSpawnPointParam::DiceSpawnPointParam(const DiceSpawnPoint& point)
    : throwForce(point.throwForce),
      angular(point.angular),
      angularForce(point.angularForce),
      initRotation(point.initRotation),
      delay(point.delay),
      transformRotation(point.GetTransform().Rotation()),
      transformPosition(point.GetTransform().Position()),
      canChangeMesh(point.canChangeMesh) {}

// To swap two points, take a DiceSpawnPointParam of both before applying either; otherwise the
// second would read values already overwritten.
void DiceSpawnPoint::ApplyParam(const DiceSpawnPoint& spawnPoint) {
  ApplyParam(DiceSpawnPointParam(spawnPoint));
}

void DiceSpawnPoint::ApplyParam(const DiceSpawnPointParam& param) {
  throwForce = param.throwForce;
  angular = param.angular;
  angularForce = param.angularForce;
  initRotation = param.initRotation;
  delay = param.delay;
  canChangeMesh = param.canChangeMesh;
  auto& transform = GetTransform();
  const Vector3 own = transform.Position();
  // With a source at (3, 1, 5) heading 30 degrees, a point at x = -3 moves to (-3, 1, 5) and is
  // turned to heading -30, keeping its own x and z angles.
  transform.SetPosition({own.x, param.transformPosition.y, param.transformPosition.z});
  const Vector3 euler = transform.EulerAngles();
  transform.SetEulerAngles({euler.x, -param.transformRotation.EulerAngles().y, euler.z});
}

void DiceFollow::Follow() {
  if (!target) return;
  auto& transform = GetTransform();
  const Vector3 aim = target->Position();
  Vector3 position = transform.Position();
  // Measured before the move, so it still includes the gap on the followed axes. A target 4 units
  // straight above gives 4, hence scale and opacity of 0.6.
  _distanceToTarget = (position - aim).Length();
  const bool follow[3] = {positionX, positionY, positionZ};
  bool moved = false;
  for (int axis = 0; axis < 3; ++axis) {
    if (follow[axis] && position[axis] != aim[axis]) {
      position[axis] = aim[axis];
      moved = true;
    }
  }
  if (moved) transform.SetPosition(position);
  // The floor at 0 keeps a target beyond 10 units from giving a negative scale, which would mirror
  // the shadow.
  const float s = std::max(0.0f, 1 - _distanceToTarget / 10);
  Vector3 scale = transform.LocalScale();
  const bool drive[3] = {scaleX, scaleY, scaleZ};
  for (int axis = 0; axis < 3; ++axis)
    if (drive[axis]) scale[axis] = s;
  transform.SetLocalScale(scale);
  if (isChangeAlpha && sprite) {
    const float alpha = std::clamp(1 - _distanceToTarget / 10, 0.0f, 1.0f);
    auto material = sprite->OwnMaterial();
    // The colour is written as white with the new alpha, so a tint set on this property does not
    // survive.
    if (material && material->HasProperty("_Color")) material->SetColor("_Color", {1, 1, 1, alpha});
  }
}

}  // namespace Game
