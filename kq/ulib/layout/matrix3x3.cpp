/*
 * Builds affine matrices that place rectangles and carries points through them. The elementary
 * moves go through the six-number MultipleRight; Parse and Invert start from Reset and chain those
 * moves, so whatever the matrix held before is lost. Parse leads from a rectangle's own
 * coordinates outward and Invert leads back: with x = 10 and a scale of 2, Parse takes 10 to 30
 * and Invert takes 30 to 10.
 */
#include "kq/ulib/layout/matrix3x3.h"

#include <cmath>

#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

constexpr float kDegree = 0.017453292f;

}  // namespace

Matrix3x3& Matrix3x3::Reset() {
  _a = _d = 1;
  _b = _c = _e = _f = 0;
  return *this;
}

// The fields are passed on by value, so a matrix can be multiplied by itself.
Matrix3x3& Matrix3x3::MultipleRight(const Matrix3x3& v) {
  return MultipleRight(v._a, v._b, v._c, v._d, v._e, v._f);
}

Matrix3x3& Matrix3x3::MultipleRight(float va, float vb, float vc, float vd, float ve, float vf) {
  // The results are computed before any field is written, since they depend on the old values.
  // Only the right factor's translation runs through this matrix's linear part; this one's own
  // translation is added unchanged.
  const float a = _a * va + _c * vb;
  const float b = _b * va + _d * vb;
  const float c = _a * vc + _c * vd;
  const float d = _b * vc + _d * vd;
  const float e = _e + (_a * ve + _c * vf);
  const float f = _f + (_b * ve + _d * vf);
  _a = a, _b = b, _c = c, _d = d, _e = e, _f = f;
  return *this;
}

Matrix3x3& Matrix3x3::MultipleLeft(const Matrix3x3& v) {
  return MultipleLeft(v._a, v._b, v._c, v._d, v._e, v._f);
}

Matrix3x3& Matrix3x3::MultipleLeft(float va, float vb, float vc, float vd, float ve, float vf) {
  const float a = va * _a + vc * _b;
  const float b = vb * _a + vd * _b;
  const float c = va * _c + vc * _d;
  const float d = vb * _c + vd * _d;
  // Here this matrix's old translation goes through the left factor, so a shift of 10 multiplied
  // by a scale of 2 becomes 20.
  const float e = va * _e + vc * _f + ve;
  const float f = vb * _e + vd * _f + vf;
  _a = a, _b = b, _c = c, _d = d, _e = e, _f = f;
  return *this;
}

Matrix3x3& Matrix3x3::Translate(float x, float y) { return MultipleRight(1, 0, 0, 1, x, y); }

Matrix3x3& Matrix3x3::Scale(float scaleX, float scaleY) {
  return MultipleRight(scaleX, 0, 0, scaleY, 0, 0);
}

Matrix3x3& Matrix3x3::Rotate(float degree) {
  const float theta = degree * kDegree;
  const float cos = std::cos(theta), sin = std::sin(theta);
  return MultipleRight(cos, sin, -sin, cos, 0, 0);
}

Matrix3x3& Matrix3x3::Skew(float skewX, float skewY) {
  // The angles are in degrees; a skewY of 45 moves the point (1, 0) to (1, 1).
  return MultipleRight(1, std::tan(skewY * kDegree), std::tan(skewX * kDegree), 1, 0, 0);
}

base::Vector2 Matrix3x3::TranslatePoint(base::Vector2 p) const {
  return {_a * p.x + _c * p.y + _e, _b * p.x + _d * p.y + _f};
}

Matrix3x3& Matrix3x3::Parse(float x, float y, float, float, float scaleX, float scaleY,
                            float rotation, float skewX, float skewY) {
  return Reset().Translate(x, y).Rotate(rotation).Skew(skewX, skewY).Scale(scaleX, scaleY);
}

Matrix3x3& Matrix3x3::Parse(const engine::RectTransform& rect) {
  const base::Vector2 position = rect.AnchoredPosition();
  const base::Vector3 scale = rect.LocalScale();
  return Parse(position.x, position.y, rect.Pivot().x, rect.Pivot().y, scale.x, scale.y,
               rect.LocalEulerAngles().z, 0, 0);
}

Matrix3x3& Matrix3x3::Invert(float x, float y, float, float, float scaleX, float scaleY,
                             float rotation, float skewX, float skewY) {
  // Dividing by zero would put infinity into the matrix and NaN into later products.
  const float sx = scaleX == 0 ? 0 : 1 / scaleX;
  const float sy = scaleY == 0 ? 0 : 1 / scaleY;
  return Reset().Scale(sx, sy).Skew(-skewX, -skewY).Rotate(-rotation).Translate(-x, -y);
}

Matrix3x3& Matrix3x3::Invert(const engine::RectTransform& rect) {
  const base::Vector2 position = rect.AnchoredPosition();
  const base::Vector3 scale = rect.LocalScale();
  return Invert(position.x, position.y, rect.Pivot().x, rect.Pivot().y, scale.x, scale.y,
                rect.LocalEulerAngles().z, 0, 0);
}

}  // namespace kq::ulib
