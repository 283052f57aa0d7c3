/*
 * Turns a table of named operations into reads and writes of a transform's position, scale and
 * rotation. An entry pairs a script name with a kind, a quantity and an axis; Get and Apply
 * interpret it, and both reach the transform through Read and Write. A further one-component
 * accessor is therefore a new row, not a new function. The two point conversions take three
 * coordinates and stand outside the table.
 */
#include "kq/ulib/extends/transform_extends.h"

namespace kq::ulib {
namespace {

using Q = TransformExtends::Quantity;
using K = TransformExtends::Kind;

// clang-format off
constexpr TransformExtends::Operation kOperations[] = {
    {"GetWorldX", K::Get, Q::WorldPosition, 0}, {"GetWorldY", K::Get, Q::WorldPosition, 1},
    {"GetWorldZ", K::Get, Q::WorldPosition, 2}, {"SetWorldX", K::Set, Q::WorldPosition, 0},
    {"SetWorldY", K::Set, Q::WorldPosition, 1}, {"SetWorldZ", K::Set, Q::WorldPosition, 2},
    {"SetWorld", K::SetAll, Q::WorldPosition, 0},
    {"GetX", K::Get, Q::LocalPosition, 0}, {"GetY", K::Get, Q::LocalPosition, 1},
    {"GetZ", K::Get, Q::LocalPosition, 2}, {"SetX", K::Set, Q::LocalPosition, 0},
    {"SetY", K::Set, Q::LocalPosition, 1}, {"SetZ", K::Set, Q::LocalPosition, 2},
    {"Set", K::SetAll, Q::LocalPosition, 0},
    {"GetWorldScaleX", K::Get, Q::WorldScale, 0}, {"GetWorldScaleY", K::Get, Q::WorldScale, 1},
    {"GetWorldScaleZ", K::Get, Q::WorldScale, 2},
    {"GetScaleX", K::Get, Q::LocalScale, 0}, {"GetScaleY", K::Get, Q::LocalScale, 1},
    {"GetScaleZ", K::Get, Q::LocalScale, 2}, {"SetScaleX", K::Set, Q::LocalScale, 0},
    {"SetScaleY", K::Set, Q::LocalScale, 1}, {"SetScaleZ", K::Set, Q::LocalScale, 2},
    {"SetScale", K::SetAll, Q::LocalScale, 0},
    {"GetWorldRotationX", K::Get, Q::WorldRotation, 0},
    {"GetWorldRotationY", K::Get, Q::WorldRotation, 1},
    {"GetWorldRotationZ", K::Get, Q::WorldRotation, 2},
    {"SetWorldRotationX", K::Set, Q::WorldRotation, 0},
    {"SetWorldRotationY", K::Set, Q::WorldRotation, 1},
    {"SetWorldRotationZ", K::Set, Q::WorldRotation, 2},
    {"SetWorldRotation", K::SetAll, Q::WorldRotation, 0},
    {"GetRotationX", K::Get, Q::LocalRotation, 0}, {"GetRotationY", K::Get, Q::LocalRotation, 1},
    {"GetRotationZ", K::Get, Q::LocalRotation, 2}, {"SetRotationX", K::Set, Q::LocalRotation, 0},
    {"SetRotationY", K::Set, Q::LocalRotation, 1}, {"SetRotationZ", K::Set, Q::LocalRotation, 2},
    {"SetRotation", K::SetAll, Q::LocalRotation, 0},
};
// clang-format on

float& Component(base::Vector3& value, int axis) {
  // Gives a reference, so Apply can assign through it. Any axis other than 0 and 1 means z.
  return axis == 0 ? value.x : axis == 1 ? value.y : value.z;
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it, and
// the names in it, without copying.
std::span<const TransformExtends::Operation> TransformExtends::Operations() { return kOperations; }

base::Vector3 TransformExtends::Read(const engine::Transform& transform, Quantity quantity) {
  switch (quantity) {
    case Q::WorldPosition:
      return transform.Position();
    case Q::LocalPosition:
      return transform.LocalPosition();
    case Q::WorldScale:
      return transform.WorldScale();
    case Q::LocalScale:
      return transform.LocalScale();
    case Q::WorldRotation:
      return transform.EulerAngles();
    case Q::LocalRotation:
      return transform.LocalEulerAngles();
  }
  // Reached only by a value outside the enumeration; a new Quantity needs a case here and in
  // Write.
  return {};
}

void TransformExtends::Write(engine::Transform& transform, Quantity quantity, base::Vector3 value) {
  switch (quantity) {
    case Q::WorldPosition:
      transform.SetPosition(value);
      return;
    case Q::LocalPosition:
      transform.SetLocalPosition(value);
      return;
    case Q::WorldScale:
      // The table lists world scale with Get rows only, so none of its setters comes here. The
      // throw happens before the transform is touched.
      throw base::Error("the world scale cannot be set");
    case Q::LocalScale:
      transform.SetLocalScale(value);
      return;
    case Q::WorldRotation:
      transform.SetEulerAngles(value);
      return;
    case Q::LocalRotation:
      transform.SetLocalEulerAngles(value);
      return;
  }
}

float TransformExtends::Get(const engine::Transform& transform, const Operation& operation) {
  // A local copy, because Component needs something it can refer to.
  base::Vector3 value = Read(transform, operation.quantity);
  return Component(value, operation.axis);
}

void TransformExtends::Apply(engine::Transform& transform, const Operation& operation, float x,
                             float y, float z) {
  // Expects a Set or SetAll operation; Get ones belong to Get above. SetAll ignores the axis and
  // needs no read, since all three components are replaced.
  if (operation.kind == Kind::SetAll) {
    Write(transform, operation.quantity, {x, y, z});
    return;
  }
  // The new value arrives in x whatever the axis: SetY with x = 5 turns (1, 2, 3) into (1, 5, 3),
  // and y and z of the call are ignored. Rotations go the same way, through their Euler angles.
  base::Vector3 value = Read(transform, operation.quantity);
  Component(value, operation.axis) = x;
  Write(transform, operation.quantity, value);
}

base::Vector3 TransformExtends::LocalToWorld(const engine::Transform& transform, float localX,
                                             float localY, float localZ) {
  return transform.TransformPoint({localX, localY, localZ});
}

base::Vector3 TransformExtends::WorldToLocal(const engine::Transform& transform, float worldX,
                                             float worldY, float worldZ) {
  return transform.InverseTransformPoint({worldX, worldY, worldZ});
}

}  // namespace kq::ulib
