// Holds its object at the weighted mean of the world positions of its sources, plus an offset,
// after the frame's updates. With a total weight of 0, or while inactive, it leaves the object
// where it is.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/transform.h"

namespace engine {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1;
};

class PositionConstraint : public Behaviour {
 public:
  bool constraintActive = true;
  // How far the constraint pulls, 0 to 1, from where the object stood to the sources' mean.
  float weight = 1;
  Vector3 translationOffset;

  int SourceCount() const { return int(_sources.size()); }
  // These throw for an index outside the list.
  ConstraintSource GetSource(int index) const;
  void SetSource(int index, const ConstraintSource& source);
  void RemoveSource(int index);
  // Its index.
  int AddSource(const ConstraintSource& source);
  void SetSources(std::vector<ConstraintSource> sources) { _sources = std::move(sources); }
  const std::vector<ConstraintSource>& Sources() const { return _sources; }

  // Where it would put the object now; none when it would leave it alone.
  std::optional<Vector3> Target() const;

  static void Describe(Registry& types);

 private:
  void OnLateUpdate() override;
  void Check(int index) const;

  std::vector<ConstraintSource> _sources;
};

}  // namespace engine
