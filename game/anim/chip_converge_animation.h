// The chip payout: a play throws chips of each kind out of a start point, holds them where they
// landed for a moment, then flies them all to an end point, spinning. Scripts hear when the first
// chip arrives and when the last has. Chips come from a pool and go back to it on arrival.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/anim/chip_animation_state.h"
#include "game/anim/range_float.h"
#include "platform/base/types/value.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/graphics/layer_name.h"
#include "runtime/util/game_object_pool.h"

namespace Game {

class ChipConvergeAnimation : public engine::Behaviour {
 public:
  base::Ref<engine::SceneObject> _chipTemplate;
  std::vector<std::shared_ptr<engine::Material>> _materials;  // one per chip kind
  LayerName _layer = LayerName::Scene;
  bool _stopOnDisable = true;
  float timeScale = 1;
  bool initRotation = true;  // a random turn about the up axis for each new chip
  int _layerInt = 0;
  bool _firstReached = false;
  base::Vector3 _startPosition, _endPosition;  // in this component's space
  RangeFloat startScale, endScale;
  RangeFloat rotationSpeed;  // degrees a frame about the up axis
  engine::Curve _explodeCurve;
  base::Vector3 explodeDirection;  // added to every explosion target
  RangeFloat explodeSpeed;         // units a second
  RangeFloat explodeDistance;      // radius of the scatter
  engine::Curve _convergeCurve;
  float convergeDelay = 0;  // seconds at the explosion target
  RangeFloat convergeSpeed;
  std::shared_ptr<Framework::GameObjectPool> _chipPool;
  // In the order the chips were made; a chip whose object died is dropped.
  std::vector<std::pair<base::Ref<engine::Transform>, std::shared_ptr<ChipAnimationState>>>
      _stateDict;
  bool _isPlaying = false;
  base::Function _onFirstReach, _onComplete;

  // `chipCountList[k]` chips of kind k from `startPostion` to `endPosition`, both in this
  // component's space. Chips of an earlier play go back to the pool.
  void Play(const std::vector<int>& chipCountList, base::Vector3 startPostion,
            base::Vector3 endPosition);
  void OnFirstReach(base::Function onFirstReach) { _onFirstReach = std::move(onFirstReach); }
  void OnComplete(base::Function onComplete) { _onComplete = std::move(onComplete); }
  // Scales both scale ranges; calls accumulate.
  void ScaleChip(float scale);
  // One step of every chip by `deltaTime` seconds.
  void Advance(float deltaTime);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void MakeChip(int kind);
  void RecycleAll();

  uint64_t _plays = 0;  // tells a step that a callback started another play
};

}  // namespace Game
