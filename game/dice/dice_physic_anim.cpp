/*
 * Replays recorded steps of a throw as poses, smoke and contact reports; each derived frame asks
 * Begin first, which sets the flag before the effect runs, so a repeated call does nothing.
 */
#include "game/dice/dice_physic_anim.h"

#include "game/dice/dice_scene_controller.h"
#include "platform/base/text/format.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

void DicePhysicAnimFrame::Execute(DiceSceneController&, DiceController&) {}

bool DicePhysicAnimFrame::Begin() {
  if (_isExecute) return false;
  _isExecute = true;
  return true;
}

void DicePhysicAnimFrameTransform::Execute(DiceSceneController&, DiceController& dice) {
  if (Begin()) dice.ApplyTransform(position, rotation);
}

void DicePhysicAnimFrameSmoke::Execute(DiceSceneController& scene, DiceController& dice) {
  if (!Begin()) return;
  // For a dice named "D" and index 12 the smoke is called "D_Smoke[12]".
  scene.GenerateSmoke(dice.GetTransform().Position(),
                      base::Format("{0}_Smoke[{1}]", dice.Owner().Name(), index));
}

void DicePhysicAnimFrameCollision::Execute(DiceSceneController& scene, DiceController& dice) {
  if (Begin()) scene.OnDiceCollision(dice);
}

}  // namespace Game
