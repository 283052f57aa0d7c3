// The layout vocabulary on top of layout rectangles: one-component accessors, anchoring to a side,
// corner or centre of the parent with fixed and relative paddings measured on the rotated and
// scaled bounds, stretching, sizing or scaling against the parent or the screen, bounds in parent,
// world and screen space, and points carried between the rectangle, its parent, the world and the
// screen. Fixed paddings are layout units; percent paddings are fractions of the parent (0.1 is a
// tenth). A rectangle whose parent is not a layout rectangle has no parent here. The scripts reach
// every operation as a method of layout rectangles. Main thread only: the conversions share one
// matrix and one corner array.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "kq/ulib/layout/matrix3x3.h"
#include "platform/base/data/vectors.h"
#include "platform/base/types/ref.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace kq::ulib {

// An axis-aligned box.
struct Bounds {
  base::Vector3 center, extents;

  static Bounds Between(base::Vector3 min, base::Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  base::Vector3 Min() const { return center - extents; }
  base::Vector3 Max() const { return center + extents; }
  base::Vector3 Size() const { return extents * 2.f; }
  // Grows it to enclose the point.
  void Encapsulate(base::Vector3 point);
  bool operator==(const Bounds&) const = default;
};

class RectTransformExtends {
 public:
  using Rect = engine::RectTransform;

  enum class Property { Pivot, AnchorMin, AnchorMax, OffsetMin, OffsetMax, Anchored };
  // Get reads one component; Set writes one and keeps the other; SetBoth writes both.
  enum class Kind { Get, Set, SetBoth };
  struct Operation {
    std::string_view name;
    Kind kind;
    Property property;
    int axis;  // 0 x, 1 y; unused by SetBoth
  };
  static std::span<const Operation> Operations();
  static base::Vector2 Read(const Rect& rect, Property property);
  static void Write(Rect& rect, Property property, base::Vector2 value);
  static float Get(const Rect& rect, const Operation& operation);
  static void Apply(Rect& rect, const Operation& operation, float x, float y = 0);

  // The shared matrix, rebuilt by each conversion between a rectangle and its parent.
  static Matrix3x3& Matrix();

  static Rect* ParentOf(const Rect& rect);

  static float GetWidth(const Rect& rect);
  static float GetHeight(const Rect& rect);
  static void SetWidth(Rect& rect, float width);
  static void SetHeight(Rect& rect, float height);
  static void SetSize(Rect& rect, float width, float height);
  static void SetWidthLeft(Rect& rect, float width, float paddingLeftFixed);
  static void SetWidthRight(Rect& rect, float width, float paddingRightFixed);
  static void SetHeightTop(Rect& rect, float height, float paddingTopFixed);
  static void SetHeightBottom(Rect& rect, float height, float paddingBottomFixed);
  static bool GetIsXAbsolute(const Rect& rect);
  static bool GetIsYAbsolute(const Rect& rect);

  // The point from which the anchored position counts, in parent coordinates.
  static base::Vector2 GetOriginOffsetToParent(const Rect& rect);
  // Moves anchors (absolute axes) or pivot (stretched axes) to the target's pivot, so that the
  // origin offset to it becomes zero. The target defaults to the parent.
  static void SyncOrigin(Rect& rect, Rect* targetDefaultParent);

  static base::Vector2 LocalToParent(const Rect& rect, float localX, float localY);
  static base::Vector2 ParentToLocal(const Rect& rect, float parentX, float parentY);
  static base::Vector3 LocalToWorld(const Rect& rect, float localX, float localY);
  static base::Vector2 LocalToScreen(const Rect& rect, float localX, float localY);
  static base::Vector3 ScreenToWorld(const Rect& rect, float screenX, float screenY);
  static base::Vector2 ScreenToLocal(const Rect& rect, float screenX, float screenY);

  static base::Rect GetRect(const Rect& rect);
  static Bounds GetBounds(const Rect& rect);
  static Bounds GetWorldBounds(const Rect& rect);
  static Bounds GetScreenBounds(const Rect& rect);
  static base::Ref<engine::Canvas> GetCanvas(const Rect& rect);
  // None without a canvas or for one drawn over the screen without a camera.
  static base::Ref<engine::Camera> GetCamera(const Rect& rect);

  // The sides of an axis that anchoring puts the rectangle's box against.
  enum class Side { Low, Middle, High };  // left or bottom, centre, right or top
  struct AxisAnchor {
    Side side;
    float fixed, percent;
  };
  // Anchors the axes given; a two-axis form sets both axes' anchors before the position.
  static void Anchor(Rect& rect, std::optional<AxisAnchor> x, std::optional<AxisAnchor> y);

  static void StretchHorizontal(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                                float paddingLeftPercent, float paddingRightPercent);
  static void StretchVertical(Rect& rect, float paddingTopFixed, float paddingBottomFixed,
                              float paddingTopPercent, float paddingBottomPercent);
  static void StretchBoth(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                          float paddingTopFixed, float paddingBottomFixed, float paddingLeftPercent,
                          float paddingRightPercent, float paddingTopPercent,
                          float paddingBottomPercent);

  // What the scale modes measure against: the parent, the screen in pixels, or the screen as seen
  // from the parent.
  enum class Reference { Parent, ByGlobal, ToGlobal };
  enum class ScaleMode { FullWidth, FullHeight, Full, ShowAll, NoBorder };
  // Paddings are left, right, top, bottom, fixed then percent; the one-axis modes read their own.
  struct Paddings {
    float left = 0, right = 0, top = 0, bottom = 0;
    float leftPercent = 0, rightPercent = 0, topPercent = 0, bottomPercent = 0;
  };
  static void Scale(Rect& rect, Reference reference, ScaleMode mode, const Paddings& paddings);

  static void MarkLayoutForRebuild(Rect& rect);
  static void ForceRebuildLayoutImmediate(Rect& rect);
};

}  // namespace kq::ulib
