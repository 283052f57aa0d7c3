/*
 * Stores new shape values and raises the shape version each time, even when the value is the same.
 */
#include "platform/engine/physics/collider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
  _center = center;
  Changed();
}

void BoxCollider::SetSize(Vector3 size) {
  _size = size;
  Changed();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  Changed();
}

}  // namespace engine
