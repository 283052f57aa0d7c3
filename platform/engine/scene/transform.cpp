/*
 * Keeps each object's local pose and derives its world pose on demand. The pose setters end in the
 * local ones, which store the value and call Invalidate; LocalToWorld later composes the matrix
 * through the parents and caches it. World values are first converted through the parent's pose.
 * The shared counters let a caller compare two moments.
 */
#include "platform/engine/scene/transform.h"

#include <algorithm>

#include "platform/base/text/strings.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
namespace {

// Main thread only, as the scene is.
uint64_t changes = 0, hierarchyChanges = 0, worldVersions = 0;

}  // namespace

uint64_t Transform::ChangeCount() { return changes; }
uint64_t Transform::HierarchyCount() { return hierarchyChanges; }

void Transform::SetLocalPosition(Vector3 position) {
  _position = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  _rotation = rotation.Normalized();
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  _scale = scale;
  Invalidate();
}

Quaternion Transform::Rotation() const {
  const auto parent = Parent();
  return parent ? parent->Rotation() * _rotation : _rotation;
}

Vector3 Transform::WorldScale() const {
  // Measured along the object's own turned axes, not as lengths, so that a mirrored axis keeps its
  // sign: an unrotated root with an x scale of -2 gives -2.
  const Matrix4& matrix = LocalToWorld();
  return {Dot(matrix.TransformVector({1, 0, 0}), Right()),
          Dot(matrix.TransformVector({0, 1, 0}), Up()),
          Dot(matrix.TransformVector({0, 0, 1}), Forward())};
}

void Transform::SetPosition(Vector3 position) {
  const auto parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const auto parent = Parent();
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
  if (!_localToWorld) {
    const Matrix4 local = Matrix4::Compose(_position, _rotation, _scale);
    const SceneObject* parent = Owner()._parent;
    _localToWorld = parent ? parent->GetTransform().LocalToWorld() * local : local;
    // One counter serves all transforms and moves only on a rebuild, so an unchanged version means
    // an unchanged matrix.
    _worldVersion = ++worldVersions;
  }
  return *_localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return LocalToWorld().Inverse().TransformPoint(world);
}

Ref<Transform> Transform::Parent() const {
  return Owner()._parent ? &Owner()._parent->GetTransform() : nullptr;
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
  // Read before Attach, while the old parents still define them.
  const Vector3 position = Position(), scale = WorldScale();
  const Quaternion rotation = Rotation();
  if (!Owner().Attach(parent ? &parent->Owner() : nullptr)) return;
  ++hierarchyChanges;
  Invalidate();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale({1, 1, 1});
    // At a local scale of 1 this is what the new parents contribute: to keep a world scale of 3
    // under a parent of 2, the local scale becomes 1.5. An axis flattened to 0 stays 0.
    Vector3 local = WorldScale();
    for (int axis = 0; axis < 3; ++axis)
      local[axis] = local[axis] == 0 ? 0 : scale[axis] / local[axis];
    SetLocalScale(local);
  }
  Owner().RefreshActive();
}

int Transform::ChildCount() const { return static_cast<int>(Owner()._children.size()); }

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw ArgumentError("'" + Name() + "' has no child " + std::to_string(index));
  }
  return Owner()._children[index]->GetTransform();
}

int Transform::SiblingIndex() const {
  const auto& siblings = Owner().Siblings();
  return static_cast<int>(std::ranges::find(siblings, &Owner()) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Owner().Siblings();
  if (std::erase(siblings, &Owner()) == 0) return;
  ++hierarchyChanges;
  // The list is one shorter by now, so its size means the last place: among three siblings, index
  // 9 becomes 2.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), &Owner());
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const SceneObject* object = &Owner();
  if (path.empty()) return object->GetTransform();
  // The first child of each name is taken without turning back: if the first "Panel" has no
  // "Title", a second "Panel" is not tried.
  for (const std::string& name : Split(path, '/')) {
    const auto child = std::ranges::find(object->_children, name, &SceneObject::Name);
    if (child == object->_children.end()) return nullptr;
    object = *child;
  }
  return object->GetTransform();
}

void Transform::Invalidate() {
  ++changes;
  // Building a matrix builds its ancestors' first, so below a stale one nothing is fresh and the
  // walk can stop.
  if (!_localToWorld) return;
  _localToWorld.reset();
  for (const SceneObject* child : Owner()._children) child->GetTransform().Invalidate();
}

}  // namespace engine
