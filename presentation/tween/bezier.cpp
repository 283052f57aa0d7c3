/*
 * Evaluates Bezier curves by weighting each control point with its Bernstein polynomial and adding
 * up the results. The span overload picks the fixed-size overload that matches the number of
 * points. Nothing is stored between calls.
 */
#include "presentation/tween/bezier.h"

#include <algorithm>
#include <string>

#include "platform/base/types/errors.h"

namespace Framework {

using base::Vector3;

Vector3 Bezier::GetPoint(std::span<const Vector3> points, float t) {
  switch (points.size()) {
    case 3:
      return GetPoint(points[0], points[1], points[2], t);
    case 4:
      return GetPoint(points[0], points[1], points[2], points[3], t);
    case 5:
      return GetPoint(points[0], points[1], points[2], points[3], points[4], t);
    case 6:
      return GetPoint(points[0], points[1], points[2], points[3], points[4], points[5], t);
    default:
      throw base::ArgumentError("a Bezier curve has 3 to 6 points, not " +
                                std::to_string(points.size()));
  }
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  // The weights add up to 1 for every t: at t = 0.5 they are 0.25, 0.5 and 0.25. That is why u has
  // to be taken after the clamp.
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t, u2 = u * u, t2 = t * t;
  // Binomial factors 1, 4, 6, 4, 1; at t = 0.5 each is divided by 16.
  return u2 * u2 * p0 + 4 * u2 * u * t * p1 + 6 * u2 * t2 * p2 + 4 * u * t2 * t * p3 + t2 * t2 * p4;
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                         float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t, u2 = u * u, t2 = t * t;
  return u2 * u2 * u * p0 + 5 * u2 * u2 * t * p1 + 10 * u2 * u * t2 * p2 + 10 * u2 * t2 * t * p3 +
         5 * u * t2 * t2 * p4 + t2 * t2 * t * p5;
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  // Without a clamp, t outside [0, 1] extends the slope line: t = 1.5 gives -(p1 - p0) + 3 * (p2 -
  // p1).
  const float u = 1 - t;
  return 2 * u * (p1 - p0) + 2 * t * (p2 - p1);
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  // At the ends only one term is left: 3 * (p1 - p0) at t = 0 and 3 * (p3 - p2) at t = 1. The
  // result is not normalized.
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace Framework
