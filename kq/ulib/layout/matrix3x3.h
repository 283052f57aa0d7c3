// A two-dimensional affine matrix acting on column vectors: a point (x, y) maps to
// (a·x + c·y + e, b·x + d·y + f). Every operation but Clone and TranslatePoint changes the matrix
// in place and returns it, so calls chain. The layout extensions use it to carry points between a
// rectangle's own coordinates and its parent's. Single precision throughout; main thread only.
#pragma once

#include "platform/base/data/vectors.h"

namespace engine {
class RectTransform;
}

namespace kq::ulib {

class Matrix3x3 {
 public:
  Matrix3x3(float a = 1, float b = 0, float c = 0, float d = 1, float e = 0, float f = 0)
      : _a(a), _b(b), _c(c), _d(d), _e(e), _f(f) {}

  float a() const { return _a; }
  float b() const { return _b; }
  float c() const { return _c; }
  float d() const { return _d; }
  float e() const { return _e; }
  float f() const { return _f; }

  Matrix3x3& Reset();
  Matrix3x3 Clone() const { return *this; }
  // this := this × other: `other` acts on a point first.
  Matrix3x3& MultipleRight(const Matrix3x3& other);
  Matrix3x3& MultipleRight(float va, float vb, float vc, float vd, float ve, float vf);
  // this := other × this: this acts first.
  Matrix3x3& MultipleLeft(const Matrix3x3& other);
  Matrix3x3& MultipleLeft(float va, float vb, float vc, float vd, float ve, float vf);
  // These multiply on the right, so the one called last applies to a point first.
  Matrix3x3& Translate(float x, float y);
  Matrix3x3& Scale(float scaleX, float scaleY);
  Matrix3x3& Rotate(float degree);  // counter-clockwise with y up
  Matrix3x3& Skew(float skewX, float skewY);

  base::Vector2 TranslatePoint(base::Vector2 point) const;
  base::Vector2 TranslatePoint(float x, float y) const { return TranslatePoint({x, y}); }

  // The placement T(x, y)·R(rotation)·K(skewX, skewY)·S(scaleX, scaleY). The pivot takes no part:
  // the points it maps are measured from the pivot already.
  Matrix3x3& Parse(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                   float rotation, float skewX, float skewY);
  // From a rectangle's anchored position, local scale and local rotation about z, no skew.
  Matrix3x3& Parse(const engine::RectTransform& rect);
  // S⁻¹·K(−skewX, −skewY)·R(−rotation)·T(−x, −y); a zero scale collapses that axis to 0. Without
  // skew it is the exact inverse of the placement.
  Matrix3x3& Invert(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                    float rotation, float skewX, float skewY);
  Matrix3x3& Invert(const engine::RectTransform& rect);

 private:
  float _a, _b, _c, _d, _e, _f;
};

}  // namespace kq::ulib
