/*
 * Computes position and scale for the fountain's legs. The plain leg eases straight between two
 * points; the collect leg shares its clock but follows a Bezier curve worked out in the
 * container's space, and moves the object into the container partway. It gives its position in the
 * space of the object's current parent, since the caller writes it as a local position.
 */
#include "game/anim/fountain_state.h"

#include <algorithm>

#include "game/anim/flight.h"
#include "platform/base/data/numbers.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/tween/bezier.h"
#include "runtime/host/debug.h"

namespace Game {
void FountainState::Advance(float deltaTime) {
  // The extra millisecond lets `_time` pass the completion mark despite rounding.
  _time = std::clamp(_time + deltaTime, 0.0f, duration + delay + 0.001f);
}

void FountainState::Update(float deltaTime) {
  Advance(deltaTime);
  const float t = LegFraction(_time, delay, duration);
  // Unclamped, so a curve that goes past 1 can overshoot the end point.
  position = base::LerpUnclamped(startPosition, endPosition, curve.Evaluate(t));
  scale = base::LerpUnclamped(startScale, endScale, t);
}

CollectState::CollectState(base::Ref<engine::Transform> trans,
                           base::Ref<engine::Transform> container,
                           std::vector<base::Vector3> bezierPoints, base::Vector3 jumpLayerPos)
    : _trans(std::move(trans)),
      _container(std::move(container)),
      _jumpLayerPos(jumpLayerPos),
      _bezierPoints(std::move(bezierPoints)) {}

base::Vector3 CollectState::PointAt(float t) {
  // One to four control points are accepted. Other counts are logged once per object and fly a
  // curve whose single control point is the zero vector.
  if (_bezierPoints.empty() || _bezierPoints.size() > 4) {
    if (!_reported) ::Debug::LogError(base::Value("Invalid bezier point count!"));
    _reported = true;
    return Framework::Bezier::GetPoint(startPosition, base::Vector3{}, endPosition, t);
  }
  std::vector<base::Vector3> points{startPosition};
  points.insert(points.end(), _bezierPoints.begin(), _bezierPoints.end());
  points.push_back(endPosition);
  return Framework::Bezier::GetPoint(points, t);
}

void CollectState::Update(float deltaTime) {
  Advance(deltaTime);
  if (_time < delay) {
    position = startPosition;
    scale = startScale;
    return;
  }
  if (!_trans || !_container) return;
  const auto parent = _trans->Parent();
  // The start arrives in the old parent's space and is converted once, on the first step after the
  // delay; converting it again would shift the path.
  if (!_started) {
    const base::Vector3 world = parent ? parent->TransformPoint(startPosition) : startPosition;
    startPosition = _container->InverseTransformPoint(world);
    _started = true;
  }
  const float t = LegFraction(_time, delay, duration);
  scale = base::LerpUnclamped(startScale, endScale, t);
  const base::Vector3 point = PointAt(curve.Evaluate(t));
  // With a jump height of 100, a point at 99 stays under the old parent and one at 100 changes
  // over. `_jumped` makes this final, even if the curve dips again.
  if (!_jumped && point.y >= _jumpLayerPos.y) {
    if (const auto group = _trans->Owner().GetComponent<engine::SortingGroup>()) {
      engine::DestroyNow(base::Value(group));
    }
    _trans->SetParent(_container, true);
    _jumped = true;
  }
  // `parent` was read before the change, so `_jumped` decides which space the result is in.
  if (_jumped || !parent) {
    position = point;
  } else {
    position = parent->InverseTransformPoint(_container->TransformPoint(point));
  }
}

}  // namespace Game
