// The legs of a fountain object's flight. A plain leg runs from a start to an end point over
// `duration` seconds after `delay`, eased by a curve, its scale growing linearly; the collect leg
// flies along a Bezier curve into another container and changes parent on the way, once it has
// risen to a given height, so that it draws above the layers it leaves.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/object.h"
#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/transform.h"

namespace Game {

class FountainState : public base::Object {
 public:
  float _time = 0;  // seconds elapsed
  float duration = 0, delay = 0;
  engine::Curve curve;
  base::Vector3 rotationSpeed;  // Euler degrees a frame
  std::shared_ptr<FountainState> nextState;
  base::Vector3 startPosition, endPosition;
  base::Vector3 position;
  float scale = 0, startScale = 0, endScale = 0;

  bool Moving() const { return _time >= delay; }
  bool IsCompleted() const { return _time >= duration + delay; }
  virtual void Update(float deltaTime);

 protected:
  void Advance(float deltaTime);
};

class CollectState : public FountainState {
 public:
  CollectState(base::Ref<engine::Transform> trans, base::Ref<engine::Transform> container,
               std::vector<base::Vector3> bezierPoints, base::Vector3 jumpLayerPos);

  bool _started = false;  // the start point is in the container's space
  bool _jumped = false;   // the object is the container's child
  base::Ref<engine::Transform> _trans, _container;
  base::Vector3 _jumpLayerPos;               // in the container's space
  std::vector<base::Vector3> _bezierPoints;  // 1 to 4, in the container's space

  void Update(float deltaTime) override;

 private:
  base::Vector3 PointAt(float t);
  bool _reported = false;  // a bad count of control points is logged once
};

}  // namespace Game
