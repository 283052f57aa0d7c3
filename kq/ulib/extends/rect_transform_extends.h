// Layout-rectangle vocabulary: one-component access to pivot, anchors, offsets and anchored
// position, sizing against the current anchors or a parent edge, anchoring to a side, corner or
// centre of the parent by the rotated and scaled bounds, stretching, bounds in parent, world and
// screen space, and points carried between the rectangle, its parent, the world and the screen.
// Fixed paddings are layout units; percent paddings are fractions of the parent (0.1 a tenth).
#pragma once

#include <array>

#include "platform/base/data/vectors.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {

// An axis-aligned box by centre and extents (half sizes).
struct Box {
  base::Vector3 center, extents;

  static Box Between(base::Vector3 min, base::Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  base::Vector3 Min() const { return center - extents; }
  base::Vector3 Max() const { return center + extents; }
  base::Vector3 Size() const { return extents * 2.f; }
  // Grown to take the point in.
  void Encapsulate(base::Vector3 point);
};

class RectTransformExtends {
 public:
  using Rect = engine::RectTransform;
  enum class Property { Pivot, AnchorMin, AnchorMax, OffsetMin, OffsetMax, Anchored };

  static base::Vector2 Read(const Rect& rect, Property property);
  static void Write(Rect& rect, Property property, base::Vector2 value);
  // axis 0 x, 1 y; a one-component write keeps the other component.
  static float Get(const Rect& rect, Property property, int axis);
  static void Set(Rect& rect, Property property, int axis, float value);

  static float GetWidth(const Rect& rect);
  static float GetHeight(const Rect& rect);
  static void SetWidth(Rect& rect, float width);
  static void SetHeight(Rect& rect, float height);
  static void SetSize(Rect& rect, float width, float height);
  static void SetWidthLeft(Rect& rect, float width, float paddingLeftFixed);
  static void SetWidthRight(Rect& rect, float width, float paddingRightFixed);
  static void SetHeightTop(Rect& rect, float height, float paddingTopFixed);
  static void SetHeightBottom(Rect& rect, float height, float paddingBottomFixed);

  // The sides of a two-axis anchoring: x left, centre or right; y bottom, middle or top.
  enum class Side { Min, Center, Max };
  // x and y are the fixed padding (or centre offset) and the percent one of each axis.
  static void Anchor(Rect& rect, Side xSide, Side ySide, float xFixed, float yFixed, float xPercent,
                     float yPercent);
  static void StretchHorizontal(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                                float paddingLeftPercent, float paddingRightPercent);
  static void StretchVertical(Rect& rect, float paddingTopFixed, float paddingBottomFixed,
                              float paddingTopPercent, float paddingBottomPercent);
  static void StretchBoth(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                          float paddingTopFixed, float paddingBottomFixed, float paddingLeftPercent,
                          float paddingRightPercent, float paddingTopPercent,
                          float paddingBottomPercent);

  // The parent when it is a layout rectangle, else null.
  static const Rect* Parent(const Rect& rect);
  // Where the anchored position counts from, in parent coordinates.
  static base::Vector2 GetOriginOffsetToParent(const Rect& rect);
  static base::Vector2 LocalToParent(const Rect& rect, float localX, float localY);
  static base::Vector2 ParentToLocal(const Rect& rect, float parentX, float parentY);

  static base::Rect GetRect(const Rect& rect);
  static Box GetBounds(const Rect& rect);
  static Box GetWorldBounds(const Rect& rect);
  static Box GetScreenBounds(const Rect& rect);
  // The nearest canvas on the rectangle or an ancestor.
  static base::Ref<engine::Canvas> GetCanvas(const Rect& rect);
  // Null without a canvas or for one drawn over the screen without a camera.
  static base::Ref<engine::Camera> GetCamera(const Rect& rect);

  static base::Vector3 ScreenToWorld(const Rect& rect, float screenX, float screenY);
  static base::Vector2 ScreenToLocal(const Rect& rect, float screenX, float screenY);
  static base::Vector3 LocalToWorld(const Rect& rect, float localX, float localY);
  static base::Vector2 LocalToScreen(const Rect& rect, float localX, float localY);
};

}  // namespace kq::ulib
