// The dice table. The scripts name the faces they want; a throw runs the physics ahead of time
// inside the call, records every dice's pose at each fixed step and each landing on the table
// bottom, turns each dice's visible body inside its rig so that the wanted face lies on the axis
// that ended on top, and then plays the recording back one fixed step at a time, warped by a curve.
#pragma once

#include "game/dice/dice_physic_anim.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/curve.h"

namespace Game {

class DiceSceneController : public engine::Behaviour {
 public:
  DiceSceneController();

  std::vector<base::Ref<engine::SceneObject>> dicePrefabs;  // dice i from template i mod count
  base::Ref<engine::SceneObject> smokePrefab;
  base::Ref<engine::SceneObject> shadowPrefab;  // carries a DiceFollow
  base::Ref<engine::SceneObject> collisionEffectPrefab;
  base::Ref<engine::Camera> diceCamera;
  std::string collisionSoundPath = "Assets/Audio/Board/OneDicePlay";
  base::Ref<engine::Transform> spawnPointsTrans;  // its children carry the spawn points
  float aniSpeed = 1;                             // playback steps per recorded frame
  engine::Curve aniCurve;  // normalised playback time to normalised place in the recording
  float gravityY = 9.81f;
  std::shared_ptr<engine::Mesh> baseMesh, specMesh;
  engine::Vector3 MinRandRotation{-5, -5, -5}, MaxRandRotation{5, 5, 5};  // degrees
  std::string diceSkinId;

  std::vector<std::pair<DiceAxisType, int>> _diceNumMap;  // in the order faces are looked up
  std::vector<base::Ref<DiceSpawnPoint>> _spawnPoints;
  std::vector<base::Ref<DiceController>> _diceControllerList;
  std::vector<DicePhysicAnim> _dicePhysicAnims;
  std::vector<base::Ref<DiceFollow>> _diceShadowList;
  engine::Routine _diceAnimRoutine;
  base::Function _normalCallback, _dustCallback, _luaCollisionCallback;
  std::function<void(DiceController&)> _collisionCallback;
  int _curSimAnimIndex = 0;

  // Builds the spawn points and one dice for each, replacing what an earlier call built.
  void Init();
  void SetCollisionCallback(base::Function callback);
  void SetCollisionCallback(std::function<void(DiceController&)> callback);
  // Every dice back to its spawn point, with rig and body unturned.
  void ResetDiceState();
  float SimAndPlay(bool rand, std::optional<std::vector<int>> rollNum);
  // Values that read as whole numbers, as texts or numbers; any other refuses the throw.
  float LuaRollDice(const base::Table& diceValueList, base::Function normalcallback,
                    base::Function dustcallback, bool isSpec, bool exchangeParam);
  // Throws dice i to show rollNum[i]; the seconds that the playback will last.
  float RollDice(std::vector<int> rollNum, bool rand, base::Function normalcallback,
                 base::Function dustcallback, bool isSpec, bool exchangeParam);
  void DicePlayAnimation(const std::vector<std::string>& names);
  void PlaySimAnim();
  void StopSimAnim();
  void PlayDiceHideAnim();
  int ConvertAxisToNum(DiceAxisType axis) const;
  // An unknown face is taken as the one on +Y, so the dice shows 5.
  DiceAxisType ConvertNumToAxis(int num) const;
  void GenerateSmoke(engine::Vector3 position, const std::string& name);
  void OnDiceCollision(DiceController& dice);

  // The local axis of a transform that points most nearly up; a tie goes to Z.
  static DiceAxisType TopAxis(const engine::Transform& transform);
  // Turns the body inside the rig so that `wanted`'s face lies where `current`'s does.
  static void FlipDiceToNum(DiceController& dice, DiceAxisType current, DiceAxisType wanted);

 protected:
  void OnWake() override;
  void OnStart() override { Init(); }

 private:
  void MakeShadows();
  void Simulate(bool rand, int limit, int& steps);
  void Throw(size_t i, bool rand);
  bool AllStopped() const;
  void OnHitBottom(DiceController& dice);
  engine::Routine Playback();
  void PlayStep(int total, int frames);
  void RunFrame(DicePhysicAnimFrame& frame, DiceController& dice);
  void DestroyDice();
};

}  // namespace Game
