// The reward fountain: a play makes objects of each kind (coins, chips) in a container, shoots
// each one up and out of the container's origin after a random delay, lets it fall to a landing
// point, and after a pause flies it along a Bezier curve to a collect point, moving it into this
// component's tree on the way so that it draws above the layers it leaves. Scripts hear when the
// first object arrives and when the last has. A play during a play adds to it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/anim/fountain_state.h"
#include "game/anim/range_float.h"
#include "platform/base/types/value.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/graphics/layer_name.h"

namespace Game {

class Fountain2DCtrl : public engine::Behaviour {
 public:
  base::Ref<engine::SceneObject> _object;
  std::vector<std::shared_ptr<engine::Material>> _materials;  // one per kind
  LayerName _layer = LayerName::Scene;
  int _layerInt = 0;
  float timeScale = 1;
  bool initRotation = true;
  float _thickness = 1;  // z factor of every object's scale
  RangeFloat _startScale, _endScale;
  RangeFloat _rotationSpeed;  // degrees a frame about the up axis
  float _injectDuration = 0;
  RangeFloat _injectDelay;  // seconds before an object shows and starts
  RangeFloat _injectHeight, _injectDistance;
  engine::Curve _injectCurve;
  float _landingDuration = 0;
  RangeFloat _landingDistance, _landingDepth;
  engine::Curve _landingCurve;
  float _collectDelay = 0, _collectDuration = 0;
  engine::Curve _collectCurve;
  // Control points for objects that start left of the collect point, and for the others.
  std::vector<base::Ref<engine::Transform>> _bezierPoints, _bezierPointsRight;
  base::Ref<engine::Transform> _jumpLayerPos;  // its height is where objects change parent
  std::vector<base::Ref<engine::SceneObject>> _downObjs;  // raised while a play runs
  int _downLayer = -1;
  bool _playing = false;
  std::vector<std::pair<base::Ref<engine::Transform>, std::shared_ptr<FountainState>>> _stateDict;
  bool _firstReached = false;
  base::Function _onFirstReach, _onComplete;

  // `countList[k]` objects of kind k in `parent`, collected at the world point `collectPos`.
  void Play(const std::vector<int>& countList, const base::Ref<engine::SceneObject>& parent,
            base::Vector3 collectPos);
  void OnFirstReach(base::Function onFirstReach) { _onFirstReach = std::move(onFirstReach); }
  void OnComplete(base::Function onComplete) { _onComplete = std::move(onComplete); }
  void Advance(float deltaTime);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void MakeObject(int kind, const base::Ref<engine::Transform>& container, base::Vector3 collectPos,
                  base::Vector3 collectLocal);
  // In this component's space.
  base::Vector3 LocalPointOf(const base::Ref<engine::Transform>& transform) const;
};

}  // namespace Game
