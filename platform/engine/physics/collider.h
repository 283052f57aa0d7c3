// The shape of an object for the physics: a box, or the convex hull of a mesh. Disabling it takes
// the object out of every touch from the next step on.
#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class Collider : public Behaviour {
 public:
  // Grows whenever the shape changes, so that the physics rebuilds it only then.
  uint64_t ShapeVersion() const { return _shapeVersion; }

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
  void Changed() { ++_shapeVersion; }

 private:
  uint64_t _shapeVersion = 1;
};

// An axis-aligned box in the object's own space.
class BoxCollider : public Collider {
 public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center);
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size);

 private:
  Vector3 _center, _size{1, 1, 1};
};

// The convex hull of a mesh's vertices, in the object's own space; none without a mesh.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
