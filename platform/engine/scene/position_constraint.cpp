/*
 * Recomputes a goal in each late update from the source list and the object's current position,
 * and writes it back through the transform. The accessors that take an index share one range
 * check, which has to run before the index is cast to an unsigned type.
 */
#include "platform/engine/scene/position_constraint.h"

#include <algorithm>
#include <string>

#include "platform/base/types/errors.h"

namespace engine {

void PositionConstraint::Check(int index) const {
  if (index < 0 || index >= SourceCount()) {
    throw base::ArgumentError("constraint source " + std::to_string(index) + " is out of range (" +
                              std::to_string(SourceCount()) + " sources)");
  }
}

ConstraintSource PositionConstraint::GetSource(int index) const {
  Check(index);
  return _sources[size_t(index)];
}

void PositionConstraint::SetSource(int index, const ConstraintSource& source) {
  Check(index);
  _sources[size_t(index)] = source;
}

void PositionConstraint::RemoveSource(int index) {
  Check(index);
  // Later sources move down by one, so indexes that AddSource gave for them no longer fit.
  _sources.erase(_sources.begin() + index);
}

int PositionConstraint::AddSource(const ConstraintSource& source) {
  _sources.push_back(source);
  return SourceCount() - 1;
}

std::optional<Vector3> PositionConstraint::Target() const {
  if (!constraintActive) return std::nullopt;
  Vector3 sum;
  float total = 0;
  for (const ConstraintSource& source : _sources) {
    // A skipped source counts in neither the sum nor the total, so it does not dilute the others.
    if (!source.sourceTransform || source.weight <= 0) continue;
    const Vector3 p = source.sourceTransform->Position();
    sum = {sum.x + p.x * source.weight, sum.y + p.y * source.weight, sum.z + p.z * source.weight};
    total += source.weight;
  }
  if (total <= 0) return std::nullopt;
  const Vector3 mean{sum.x / total + translationOffset.x, sum.y / total + translationOffset.y,
                     sum.z / total + translationOffset.z};
  const Vector3 at = GetTransform().Position();
  // With the object at x = 2, the mean at 10 and a weight of 0.25, x becomes 2 + 8 * 0.25 = 4. The
  // next call starts from 4 and gives 5.5, so a partial weight closes in over the frames.
  const float w = std::clamp(weight, 0.0f, 1.0f);
  return Vector3{at.x + (mean.x - at.x) * w, at.y + (mean.y - at.y) * w,
                 at.z + (mean.z - at.z) * w};
}

void PositionConstraint::OnLateUpdate() {
  if (const auto target = Target()) GetTransform().SetPosition(*target);
}

}  // namespace engine
