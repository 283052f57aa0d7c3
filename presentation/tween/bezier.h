// Points and slopes of Bezier curves of 3 to 6 control points, in Bernstein form.
#pragma once

#include <span>

#include "platform/base/data/vectors.h"

namespace Framework {

class Bezier {
 public:
  using Vector3 = base::Vector3;

  // t is clamped to [0, 1]. Fewer than 3 or more than 6 points are an error.
  static Vector3 GetPoint(std::span<const Vector3> points, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t);
  static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                          float t);

  // The quadratic curve's slope takes t as it is; the cubic's clamps it to [0, 1].
  static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
};

}  // namespace Framework
