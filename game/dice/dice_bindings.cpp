/*
 * Registers the dice table's types under the names that scripts use for them. DescribeDice is the
 * entry point: it describes the axis enum and the pieces first, then the scene controller that
 * drives them. Fields and methods are bound through member pointers, apart from one lambda, so a
 * C++ member renamed elsewhere stops the build here, while an edited name string changes what
 * scripts must write.
 */
#include "game/dice/dice_scene_controller.h"
#include "platform/base/types/registry.h"

namespace Game {

namespace {

void DescribePieces(base::Registry& types) {
  // Names and values are paired by hand, so a new axis needs its own entry before scripts can name
  // it.
  types.Enum<DiceAxisType>("Game.DiceAxisType", {{"PositiveX", DiceAxisType::PositiveX},
                                                 {"NegativeX", DiceAxisType::NegativeX},
                                                 {"PositiveY", DiceAxisType::PositiveY},
                                                 {"NegativeY", DiceAxisType::NegativeY},
                                                 {"PositiveZ", DiceAxisType::PositiveZ},
                                                 {"NegativeZ", DiceAxisType::NegativeZ}});
  // Bound without fields: its rigidbody and contact callback stay on the C++ side, where
  // DiceController installs the callback as it wakes.
  types.Class<DiceRigidbody, engine::Behaviour>("Game.DiceRigidbody");
  using C = DiceController;
  // Scripts meet a dice in the collision callback, as a plain component of the scene.
  types.Class<C, engine::Behaviour>("Game.DiceController")
      .Field("rig", &C::rig)
      .Field("diceRig", &C::diceRig)
      .Field("diceBody", &C::diceBody);
  using P = DiceSpawnPoint;
  // ApplyParam is not bound, so through this class scripts change a throw field by field.
  types.Class<P, engine::Behaviour>("Game.DiceSpawnPoint")
      .Field("throwForce", &P::throwForce)
      .Field("angular", &P::angular)
      .Field("angularForce", &P::angularForce)
      .Field("initRotation", &P::initRotation)
      .Field("delay", &P::delay)
      .Field("remainTime", &P::remainTime)
      .Field("isShot", &P::isShot)
      .Field("canChangeMesh", &P::canChangeMesh);
  using F = DiceFollow;
  // The switches are separate for each axis, so a shadow can track x and z while its height stays
  // its own. The measured distance is not bound; Follow recalculates it on each call.
  types.Class<F, engine::Behaviour>("Game.DiceFollow")
      .Field("positionX", &F::positionX)
      .Field("positionY", &F::positionY)
      .Field("positionZ", &F::positionZ)
      .Field("scaleX", &F::scaleX)
      .Field("scaleY", &F::scaleY)
      .Field("scaleZ", &F::scaleZ)
      .Field("isChangeAlpha", &F::isChangeAlpha)
      .Field("target", &F::target)
      .Field("sprite", &F::sprite);
}

}  // namespace

void DescribeDice(base::Registry& types) {
  DescribePieces(types);
  using T = DiceSceneController;
  // Default arguments line up with the last parameters: the four given for RollDice belong to the
  // two callbacks, isSpec and exchangeParam, which leaves rollNum and rand to be passed.
  // LuaRollDice likewise requires only diceValueList. A parameter added to one of these methods
  // needs its defaults and its Names text kept in step.
  types.Class<T, engine::Behaviour>("Game.DiceSceneController")
      .Field("dicePrefabs", &T::dicePrefabs)
      .Field("smokePrefab", &T::smokePrefab)
      .Field("shadowPrefab", &T::shadowPrefab)
      .Field("collisionEffectPrefab", &T::collisionEffectPrefab)
      .Field("diceCamera", &T::diceCamera)
      .Field("collisionSoundPath", &T::collisionSoundPath)
      .Field("spawnPointsTrans", &T::spawnPointsTrans)
      .Field("aniSpeed", &T::aniSpeed)
      .Field("aniCurve", &T::aniCurve)
      .Field("gravityY", &T::gravityY)
      .Field("baseMesh", &T::baseMesh)
      .Field("specMesh", &T::specMesh)
      .Field("MinRandRotation", &T::MinRandRotation)
      .Field("MaxRandRotation", &T::MaxRandRotation)
      .Field("diceSkinId", &T::diceSkinId)
      .Method("Init", &T::Init)
      .Method(
          "SetCollisionCallback",
          [](T& self, base::Function callback) { self.SetCollisionCallback(std::move(callback)); })
      .Names("callback: fun(dice: Game.DiceController)")
      .Method("ResetDiceState", &T::ResetDiceState)
      .Method("SimAndPlay", &T::SimAndPlay, {std::nullopt})
      .Names("rand, rollNum")
      .Method("LuaRollDice", &T::LuaRollDice, {base::Function(), base::Function(), false, false})
      .Names("diceValueList, normalcallback: fun(), dustcallback: fun(), isSpec, exchangeParam")
      .Method("RollDice", &T::RollDice, {base::Function(), base::Function(), false, false})
      .Names("rollNum, rand, normalcallback: fun(), dustcallback: fun(), isSpec, exchangeParam")
      .Method("DicePlayAnimation", &T::DicePlayAnimation)
      .Names("names")
      .Method("PlaySimAnim", &T::PlaySimAnim)
      .Method("StopSimAnim", &T::StopSimAnim)
      .Method("PlayDiceHideAnim", &T::PlayDiceHideAnim)
      .Method("ConvertAxisToNum", &T::ConvertAxisToNum)
      .Names("axis")
      .Method("ConvertNumToAxis", &T::ConvertNumToAxis)
      .Names("number")
      .Method("GenerateSmoke", &T::GenerateSmoke)
      .Names("position, name")
      .Method("OnDiceCollision", &T::OnDiceCollision)
      .Names("dice");
}

}  // namespace Game
