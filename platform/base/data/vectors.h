// The value types of geometry and colour. Space is left-handed: x right, y up, z forward.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/data/numbers.h"

namespace base {

struct Vector2 {
  float x = 0, y = 0;

  // Enough for comparing distances without a square root: (3, 4) gives 25, to be held against a
  // squared limit.
  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  Vector2 Normalized() const;  // zero when it is too short to have a direction
  // There is no range check: an axis other than 0 gives y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr float SquaredLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SquaredLength()); }
  Vector3 Normalized() const;
  // An axis other than 0 and 1 gives z. Matrix4::Compose loops over the axes of a scale this way.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Vector3&) const = default;
};

// The operand of Matrix4's full product: w = 1 picks up the translation, w = 0 leaves it out.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vector4&) const = default;
};

// Channels from 0 to 1, not premultiplied.
struct Color {
  // The default is opaque black, not all zeros; the unary minus below has to allow for that.
  float r = 0, g = 0, b = 0, a = 1;

  // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  bool operator==(const Color&) const = default;
};

// A colour in whole bytes. From rounds to the nearest step and ToColor divides by 255, so 51
// becomes 0.2 and comes back as 51.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  static Color32 From(Color color);
  constexpr Color ToColor() const {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f,
            static_cast<float>(b) / 255.f, static_cast<float>(a) / 255.f};
  }
  bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Alpha is written out because leaving it off would give opaque black.
inline constexpr Color kClear{0, 0, 0, 0};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  // Width and height are expected not to be negative: with a negative one, Contains is false for
  // every point.
  float x = 0, y = 0, width = 0, height = 0;

  // Does not sort its corners. Between({1, 2}, {4, 6}) has size 3 by 4; swapped arguments would
  // give a negative size.
  static constexpr Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The lower edges belong to it, the upper ones do not.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Strict comparisons, so rectangles that only share an edge, such as 0 to 2 and 2 to 4, do not
  // overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

// Arithmetic, component by component, for the four types that have it.
namespace detail {
// Calls `f` on each pair of matching components. The operators below are written once and reach
// the right overload through the argument type.
template <class F>
constexpr Vector2 Zip(Vector2 a, Vector2 b, F f) {
  return {f(a.x, b.x), f(a.y, b.y)};
}
template <class F>
constexpr Vector3 Zip(Vector3 a, Vector3 b, F f) {
  return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)};
}
template <class F>
constexpr Vector4 Zip(Vector4 a, Vector4 b, F f) {
  return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)};
}
template <class F>
constexpr Color Zip(Color a, Color b, F f) {
  return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b), f(a.a, b.a)};
}
}  // namespace detail

// Limits the operator templates to these types, so that Quaternion and Matrix4 keep their own
// products. A type added here needs a Zip overload too.
template <class T>
concept VectorType = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

// clang-format off
template <VectorType V> constexpr V operator+(V a, V b) { return detail::Zip(a, b, [](float p, float q) { return p + q; }); }
template <VectorType V> constexpr V operator-(V a, V b) { return detail::Zip(a, b, [](float p, float q) { return p - q; }); }
// Component by component, neither dot nor cross product. It tints colours: (1, 0.5, 0, 1) times
// (0.5, 0.5, 0.5, 1) is (0.5, 0.25, 0, 1).
template <VectorType V> constexpr V operator*(V a, V b) { return detail::Zip(a, b, [](float p, float q) { return p * q; }); }
// Zip wants two operands, so `a` goes in twice and the second is ignored. For a Color, alpha is
// scaled as well.
template <VectorType V> constexpr V operator*(V a, float s) { return detail::Zip(a, a, [s](float p, float) { return p * s; }); }
// Dividing by zero gives infinities or NaN, which is why Normalized looks at the length first.
template <VectorType V> constexpr V operator/(V a, float s) { return detail::Zip(a, a, [s](float p, float) { return p / s; }); }
template <VectorType V> constexpr V operator*(float s, V a) { return a * s; }
// V{} alone would not do as zero, since a default Color has alpha 1; multiplying by 0 clears it,
// so alpha 0.25 becomes -0.25.
template <VectorType V> constexpr V operator-(V a) { return V{} * 0.f - a; }
template <VectorType V> constexpr V& operator+=(V& a, V b) { return a = a + b; }
template <VectorType V> constexpr V& operator-=(V& a, V b) { return a = a - b; }
template <VectorType V> constexpr V& operator*=(V& a, float s) { return a = a * s; }
// clang-format on

constexpr Vector3 WithZ(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of arguments sets the sign: up (0, 1, 0) with forward (0, 0, 1) gives right (1, 0, 0),
// and swapping them gives left.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

// A rotation. Angles are in degrees.
struct Quaternion {
  // The default is the identity, which turns nothing.
  float x = 0, y = 0, z = 0, w = 1;

  // About z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // `up` is only a hint: the result's own up is made perpendicular to `forward`. Neither argument
  // needs unit length.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
  static Quaternion Slerp(Quaternion from, Quaternion to, float fraction);  // not clamped

  Vector3 EulerAngles() const;  // each from 0 up to 360
  // The conjugate, which is the inverse only at unit length; call Normalized first on a quaternion
  // that may have drifted.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  // The right-hand rotation is applied first.
  Quaternion operator*(Quaternion other) const;
  // Expects unit length; otherwise the vector's length is changed too.
  Vector3 operator*(Vector3 vector) const;
  // Compares components, so q and -q differ although they are the same rotation.
  bool operator==(const Quaternion&) const = default;
};

// Column-major, as OpenGL takes it.
struct Matrix4 {
  // Row r of column c is m[c * 4 + r]; the translation is therefore in m[12] to m[14].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Scales, then rotates, then moves.
  static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

  Matrix4 Inverse() const;  // all zero when there is none
  Matrix4 operator*(const Matrix4& other) const;
  // Returns w as it comes out, without dividing by it.
  Vector4 operator*(Vector4 vector) const;

  // These two ignore perspective.
  constexpr Vector3 TransformVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  // With a translation of (5, 0, 0) and no rotation, the point (1, 0, 0) moves to (6, 0, 0), while
  // TransformVector leaves it as it is.
  constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Translation(); }
  constexpr Vector3 Translation() const { return {m[12], m[13], m[14]}; }
  bool operator==(const Matrix4&) const = default;
};

}  // namespace base
