/*
 * Does the heavier geometry and colour work: parsing, normalizing, rotations and matrices.
 * Rotation and matrix functions turn the plain structs into glm types, let glm calculate and
 * convert the result back, so callers never see glm. Input without a usable direction or inverse
 * gives a neutral value (zero vector, identity rotation, zero matrix) instead of NaN. No state is
 * kept between calls.
 */
#include "platform/base/data/vectors.h"

#include <charconv>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace base {
namespace {

constexpr float kShortest = 1e-5f;

// glm's constructor takes w first while Quaternion stores it last, so the order changes here and
// again in FromGlm.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::mat4 ToGlm(const Matrix4& matrix) { return glm::make_mat4(matrix.m); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Matrix4 FromGlm(const glm::mat4& source) {
  Matrix4 matrix;
  std::memcpy(matrix.m, glm::value_ptr(source), sizeof matrix.m);
  return matrix;
}

// Moves the -180 to 180 that atan2 gives into 0 to 360: -90 becomes 270, but -0.00005 becomes 0.
float PositiveDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  // Rounding noise below zero must not read back as 360.
  return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::fmax(degrees, 0));
}

}  // namespace

// A vector too short gives exactly zero, which the rotation functions below test for with ==.
Vector2 Vector2::Normalized() const { return Length() > kShortest ? *this / Length() : Vector2{}; }
Vector3 Vector3::Normalized() const { return Length() > kShortest ? *this / Length() : Vector3{}; }

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // "#f80" has 3 characters, so one digit per channel; "#ff8800" has 6, so two. Five characters
  // match neither 6 nor 8 and are refused.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so "1g" ends early and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
    // Dividing by 15 makes the short form equal to the doubled one: 8/15 is 136/255, which is
    // 0x88.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::From(Color color) {
  auto channel = [](float value) { return static_cast<uint8_t>(std::lrint(Clamp01(value) * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  axis = axis.Normalized();
  if (axis == Vector3{}) return {};
  return FromGlm(glm::angleAxis(glm::radians(degrees), ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3{}) return {};
  Vector3 right = Cross(up, forward).Normalized();
  // Reached when `up` is parallel to `forward`. Looking straight up or down, this gives (1, 0, 0).
  if (right == Vector3{}) right = Cross({0, 0, -forward.y}, forward).Normalized();
  // Still zero when `forward` is level, as with both vectors (1, 0, 0); the world's up then
  // serves, giving (0, 0, -1).
  if (right == Vector3{}) right = Cross({0, 1, 0}, forward).Normalized();
  return FromGlm(
      glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float fraction) {
  // glm blends nearly equal rotations linearly, which shortens the result; normalizing restores
  // unit length.
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), fraction)).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  // glm indexes by column, then row. The formulas below undo the order in Euler, so the two must
  // change together.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  const double sineX = -m[2][1];
  if (std::abs(sineX) > 0.9999999) {
    // Looking straight up or down, y and z turn about one axis: y takes it all.
    return {sineX > 0 ? 90.f : 270.f, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  }
  // asin covers only -90 to 90, so Euler({100, 0, 0}) reads back as the equal rotation (80, 180,
  // 180).
  return {PositiveDegrees(std::asin(sineX)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
          PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

Quaternion Quaternion::operator*(Quaternion other) const {
  return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
  const glm::vec3 turned = ToGlm(*this) * ToGlm(vector);
  return {turned.x, turned.y, turned.z};
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
  // Scaling the columns, not the rows, applies the scale along the object's own axes before the
  // rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = glm::vec4(ToGlm(position), 1);
  return FromGlm(matrix);
}

Matrix4 Matrix4::Inverse() const {
  // In double, since a scale of 1e-16 on three axes has a determinant of 1e-48, which a float
  // would round to 0.
  const glm::dmat4 matrix(ToGlm(*this));
  return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(matrix)));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4::operator*(Vector4 v) const {
  const glm::vec4 result = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
  return {result.x, result.y, result.z, result.w};
}

}  // namespace base
