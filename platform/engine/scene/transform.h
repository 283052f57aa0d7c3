// Where a scene object is, relative to its parent and in the world.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/component.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return _position; }
  Quaternion LocalRotation() const { return _rotation; }
  Vector3 LocalEulerAngles() const { return _rotation.EulerAngles(); }
  Vector3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld().Translation(); }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vector3 WorldScale() const;  // exact unless a stretched ancestor is turned against it
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
  Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
  Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }

  const Matrix4& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;

  Ref<Transform> Parent() const;
  // Null makes it a root. It becomes the last child.
  void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
  int ChildCount() const;
  Transform& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  // A descendant by its path of names, such as "Panel/Title"; inactive ones too.
  Ref<Transform> Find(std::string_view path) const;

  // Grows with every change of any pose or parent, so that a frame can tell that nothing moved.
  static uint64_t ChangeCount();
  // Grows with every change of a parent or of an order of siblings.
  static uint64_t HierarchyCount();
  // Changes whenever LocalToWorld does.
  uint64_t WorldVersion() const {
    LocalToWorld();
    return _worldVersion;
  }

  static void Describe(Registry& types);

 protected:
  void Invalidate();

 private:
  friend class SceneObject;

  Vector3 _position;
  Quaternion _rotation;
  Vector3 _scale{1, 1, 1};
  // While it is stale, so are those of all descendants.
  mutable std::optional<Matrix4> _localToWorld;
  mutable uint64_t _worldVersion = 0;
};

}  // namespace engine
