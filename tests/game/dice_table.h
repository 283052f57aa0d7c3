// A dice table like the sample's: a floor named "Bottom" inside four walls, two spawn points at
// the near side aiming across, and dice of one unit with a rig and a body inside it.
#pragma once

#include "game/dice/dice_scene_controller.h"

namespace Game {

struct DiceTable {
  DiceTable();

  static std::shared_ptr<engine::Mesh> Cube(float size);

  base::Ref<engine::SceneObject> root, holder, prefab;
  base::Ref<DiceSceneController> controller;
};

}  // namespace Game
