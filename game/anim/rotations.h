// Small components that turn their object: one keeps it level in the world whatever its parents
// do, one spins it about the world's up axis. With them, a marker that scenes with a skeletal
// animation carry.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"

namespace Game {

class Antirotation : public engine::Behaviour {
 public:
  // Levels once at start and then leaves the object.
  bool destroyOnStart = true;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
};

class SkeletalPlayer : public engine::Behaviour {};

}  // namespace Game

// 100 degrees per second about the world's up axis, from the object's pose at start.
class Rotate : public engine::Behaviour {
 public:
  base::Vector3 angle;  // world Euler degrees

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
};
