// One-component access to a transform's world and local position, scale and rotation (Euler
// angles in degrees), and point conversion. The whole family is one table of operations, which
// the scripts reach as methods of transforms, scene objects and sprites under the same names.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/transform.h"

namespace kq::ulib {

class TransformExtends {
 public:
  enum class Quantity {
    WorldPosition,
    LocalPosition,
    WorldScale,
    LocalScale,
    WorldRotation,
    LocalRotation
  };
  // Get reads one component; Set writes one and keeps the others; SetAll writes all three.
  enum class Kind { Get, Set, SetAll };
  struct Operation {
    std::string_view name;
    Kind kind;
    Quantity quantity;
    int axis;  // 0 x, 1 y, 2 z; unused by SetAll
  };

  // Every operation of the family but the two conversions.
  static std::span<const Operation> Operations();

  static base::Vector3 Read(const engine::Transform& transform, Quantity quantity);
  // The world scale cannot be written.
  static void Write(engine::Transform& transform, Quantity quantity, base::Vector3 value);

  static float Get(const engine::Transform& transform, const Operation& operation);
  // x alone for a one-component setter.
  static void Apply(engine::Transform& transform, const Operation& operation, float x, float y = 0,
                    float z = 0);

  static base::Vector3 LocalToWorld(const engine::Transform& transform, float localX, float localY,
                                    float localZ);
  static base::Vector3 WorldToLocal(const engine::Transform& transform, float worldX, float worldY,
                                    float worldZ);
};

}  // namespace kq::ulib
