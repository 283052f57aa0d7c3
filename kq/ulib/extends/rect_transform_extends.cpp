/*
 * Reads and writes layout rectangles and carries points and boxes between a rectangle, its parent,
 * the world and the screen. No state is kept, so results follow the rectangle as it is at the
 * call. GetOriginOffsetToParent feeds LocalToParent, which feeds GetBounds, and Anchor places that
 * rotated and scaled box rather than the bare rectangle. Screen conversions go through GetCanvas
 * and GetCamera; with a null camera, world x and y are taken as screen x and y.
 */
#include "kq/ulib/extends/rect_transform_extends.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {
namespace {

using base::Vector2;
using base::Vector3;
using X = RectTransformExtends;

// A reference to write through, where Component gives a copy that also works on a getter's result.
// Any axis but 0 counts as y.
float& Slot(Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }
float Component(Vector2 vector, int axis) { return axis == 0 ? vector.x : vector.y; }

// The z rotation as cosine and sine; rotation about x and y takes no part.
Vector2 Turn(const engine::Transform& transform) {
  // Degrees to radians: 90 gives about (0, 1), cosine in x and sine in y.
  const float radians = transform.LocalEulerAngles().z * std::numbers::pi_v<float> / 180.f;
  return {std::cos(radians), std::sin(radians)};
}

// Needs at least one corner. The box starts as a point on the first, since one starting at the
// origin would take the origin in as well.
Box BoxOver(const std::vector<Vector3>& corners) {
  Box box{corners.front(), {}};
  for (size_t i = 1; i < corners.size(); ++i) box.Encapsulate(corners[i]);
  return box;
}

// q, the anchor fraction, and t, where the box's minimum goes from the anchor point.
std::pair<float, float> Placement(X::Side side, float fixed, float percent, float size) {
  // Fixed padding points inward, so Max turns the signs round. With fixed 10, percent 0.1 and size
  // 50, Min gives 0.1 and 10; Center gives 0.6 and -15; Max gives 0.9 and -60, which leaves the
  // box's maximum 10 short of the anchor point.
  switch (side) {
    case X::Side::Min:
      return {percent, fixed};
    case X::Side::Center:
      return {0.5f + percent, fixed - size * 0.5f};
    case X::Side::Max:
      break;
  }
  return {1 - percent, -fixed - size};
}

}  // namespace

void Box::Encapsulate(Vector3 point) {
  Vector3 min = Min(), max = Max();
  min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
  max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
  *this = Between(min, max);
}

// A new Property needs a case both here and in Write: without one, Read would return the anchored
// position and Write would do nothing.
Vector2 X::Read(const Rect& rect, Property property) {
  switch (property) {
    case Property::Pivot:
      return rect.Pivot();
    case Property::AnchorMin:
      return rect.AnchorMin();
    case Property::AnchorMax:
      return rect.AnchorMax();
    case Property::OffsetMin:
      return rect.OffsetMin();
    case Property::OffsetMax:
      return rect.OffsetMax();
    case Property::Anchored:
      break;
  }
  return rect.AnchoredPosition();
}

void X::Write(Rect& rect, Property property, Vector2 value) {
  switch (property) {
    case Property::Pivot:
      return rect.SetPivot(value);
    case Property::AnchorMin:
      return rect.SetAnchorMin(value);
    case Property::AnchorMax:
      return rect.SetAnchorMax(value);
    case Property::OffsetMin:
      return rect.SetOffsetMin(value);
    case Property::OffsetMax:
      return rect.SetOffsetMax(value);
    case Property::Anchored:
      return rect.SetAnchoredPosition(value);
  }
}

float X::Get(const Rect& rect, Property property, int axis) {
  return Component(Read(rect, property), axis);
}

void X::Set(Rect& rect, Property property, int axis, float value) {
  // The accessors take whole vectors, so the other component is read and written back: axis 1 with
  // value 7 turns (3, 4) into (3, 7).
  Vector2 current = Read(rect, property);
  Slot(current, axis) = value;
  Write(rect, property, current);
}

float X::GetWidth(const Rect& rect) { return rect.GetRect().width; }
float X::GetHeight(const Rect& rect) { return rect.GetRect().height; }

void X::SetWidth(Rect& rect, float width) {
  rect.SetSizeWithCurrentAnchors(Rect::Axis::Horizontal, width);
}
void X::SetHeight(Rect& rect, float height) {
  rect.SetSizeWithCurrentAnchors(Rect::Axis::Vertical, height);
}
void X::SetSize(Rect& rect, float width, float height) {
  SetWidth(rect, width);
  SetHeight(rect, height);
}
void X::SetWidthLeft(Rect& rect, float width, float paddingLeftFixed) {
  // The engine call takes the padding before the size, the reverse of the parameters here. Both
  // are floats, so a swap would still compile; the same holds for the three setters below.
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Left, paddingLeftFixed, width);
}
void X::SetWidthRight(Rect& rect, float width, float paddingRightFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Right, paddingRightFixed, width);
}
void X::SetHeightTop(Rect& rect, float height, float paddingTopFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Top, paddingTopFixed, height);
}
void X::SetHeightBottom(Rect& rect, float height, float paddingBottomFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Bottom, paddingBottomFixed, height);
}

// Both axes' anchors first, then the anchored position, from the bounds under the new anchors.
void X::Anchor(Rect& rect, Side xSide, Side ySide, float xFixed, float yFixed, float xPercent,
               float yPercent) {
  // The fraction depends on neither the fixed padding nor the size, so zeros do for both.
  const float qx = Placement(xSide, 0, xPercent, 0).first;
  const float qy = Placement(ySide, 0, yPercent, 0).first;
  rect.SetAnchorMin({qx, qy});
  rect.SetAnchorMax({qx, qy});
  // Measured only now because a stretched axis can change size once its anchors meet, and the box
  // and the pivot must count from the new anchor point.
  const Box bounds = GetBounds(rect);
  const Vector2 pivot = LocalToParent(rect, 0, 0);
  const float tx = Placement(xSide, xFixed, xPercent, bounds.Size().x).second;
  const float ty = Placement(ySide, yFixed, yPercent, bounds.Size().y).second;
  // Moves the box's minimum to t from the anchor point, keeping its distance to the pivot. An
  // unrotated, unscaled rectangle 50 wide with pivot 0.5, held 10 from the right, has t = -60 and
  // gets an anchored x of 25 - 60 = -35.
  rect.SetAnchoredPosition({pivot.x + tx - bounds.Min().x, pivot.y + ty - bounds.Min().y});
}

void X::StretchHorizontal(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                          float paddingLeftPercent, float paddingRightPercent) {
  // Offsets count from the anchors, so the right one is negated to point inward. In a parent 200
  // wide, fixed paddings of 5 with percents 0.1 and 0.2 put the edges at 20 + 5 = 25 and 160 - 5 =
  // 155.
  Set(rect, Property::AnchorMin, 0, paddingLeftPercent);
  Set(rect, Property::AnchorMax, 0, 1 - paddingRightPercent);
  Set(rect, Property::OffsetMin, 0, paddingLeftFixed);
  Set(rect, Property::OffsetMax, 0, -paddingRightFixed);
}

void X::StretchVertical(Rect& rect, float paddingTopFixed, float paddingBottomFixed,
                        float paddingTopPercent, float paddingBottomPercent) {
  // y grows upward: the bottom padding sets the minimum, the top one the maximum.
  Set(rect, Property::AnchorMin, 1, paddingBottomPercent);
  Set(rect, Property::AnchorMax, 1, 1 - paddingTopPercent);
  Set(rect, Property::OffsetMin, 1, paddingBottomFixed);
  Set(rect, Property::OffsetMax, 1, -paddingTopFixed);
}

void X::StretchBoth(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                    float paddingTopFixed, float paddingBottomFixed, float paddingLeftPercent,
                    float paddingRightPercent, float paddingTopPercent,
                    float paddingBottomPercent) {
  rect.SetAnchorMin({paddingLeftPercent, paddingBottomPercent});
  rect.SetAnchorMax({1 - paddingRightPercent, 1 - paddingTopPercent});
  rect.SetOffsetMin({paddingLeftFixed, paddingBottomFixed});
  rect.SetOffsetMax({-paddingRightFixed, -paddingTopFixed});
}

const X::Rect* X::Parent(const Rect& rect) {
  // The pointer does not own the parent, so use it at once and do not store it.
  const auto parent = rect.Parent();
  return parent ? dynamic_cast<const Rect*>(parent.Get()) : nullptr;
}

Vector2 X::GetOriginOffsetToParent(const Rect& rect) {
  const Rect* parent = Parent(rect);
  if (!parent) return {};
  const base::Rect area = parent->GetRect();
  const Vector2 parentPivot = parent->Pivot();
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    // Where both anchors meet, the origin is that anchor point: an anchor of 1 in a parent 200
    // wide with pivot 0.5 lies (1 - 0.5) * 200 = 100 from the parent's pivot.
    const bool absolute = Component(rect.AnchorMin(), axis) == Component(rect.AnchorMax(), axis);
    const float q = absolute ? Component(rect.AnchorMin(), axis) : Component(rect.Pivot(), axis);
    Slot(offset, axis) =
        (q - Component(parentPivot, axis)) * (axis == 0 ? area.width : area.height);
  }
  return offset;
}

Vector2 X::LocalToParent(const Rect& rect, float localX, float localY) {
  const Vector3 scale = rect.LocalScale();
  const Vector2 turn = Turn(rect);
  // Scale, then turn, then shift. With scale 2 and a quarter turn, (10, 0) becomes (20, 0), then
  // (0, 20), before the shift.
  const float x = localX * scale.x, y = localY * scale.y;
  const Vector2 anchored = rect.AnchoredPosition();
  return Vector2{turn.x * x - turn.y * y, turn.y * x + turn.x * y} + anchored +
         GetOriginOffsetToParent(rect);
}

Vector2 X::ParentToLocal(const Rect& rect, float parentX, float parentY) {
  // Undoes LocalToParent in reverse order: shift, opposite turn, scale. A zero scale has no
  // inverse, so that component comes back as 0.
  const Vector2 from =
      Vector2{parentX, parentY} - GetOriginOffsetToParent(rect) - rect.AnchoredPosition();
  const Vector2 turn = Turn(rect);
  const Vector3 scale = rect.LocalScale();
  const float x = turn.x * from.x + turn.y * from.y, y = -turn.y * from.x + turn.x * from.y;
  return {scale.x == 0 ? 0 : x / scale.x, scale.y == 0 ? 0 : y / scale.y};
}

base::Rect X::GetRect(const Rect& rect) { return rect.GetRect(); }

Box X::GetBounds(const Rect& rect) {
  const Vector2 pivot = rect.Pivot();
  const base::Rect area = rect.GetRect();
  const float w = area.width, h = area.height;
  // Corners count from the pivot, the local origin: 100 by 50 with a centred pivot gives x of -50
  // and 50, y of -25 and 25. After a quarter turn their box is 50 by 100.
  const Vector2 corners[] = {{-pivot.x * w, -pivot.y * h},
                             {(1 - pivot.x) * w, -pivot.y * h},
                             {-pivot.x * w, (1 - pivot.y) * h},
                             {(1 - pivot.x) * w, (1 - pivot.y) * h}};
  std::vector<Vector3> points;
  for (const Vector2 corner : corners) {
    const Vector2 p = LocalToParent(rect, corner.x, corner.y);
    points.push_back({p.x, p.y, 0});
  }
  return BoxOver(points);
}

Box X::GetWorldBounds(const Rect& rect) { return BoxOver(rect.GetWorldCorners()); }

Box X::GetScreenBounds(const Rect& rect) {
  const Box world = GetWorldBounds(rect);
  const auto camera = GetCamera(rect);
  if (!camera) return world;
  return Box::Between(camera->WorldToScreenPoint(world.Min()),
                      camera->WorldToScreenPoint(world.Max()));
}

base::Ref<engine::Canvas> X::GetCanvas(const Rect& rect) {
  for (const engine::Transform* at = &rect; at; at = at->Parent().Get()) {
    if (auto canvas = at->Owner().GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

base::Ref<engine::Camera> X::GetCamera(const Rect& rect) {
  const auto canvas = GetCanvas(rect);
  // A canvas in another mode whose worldCamera is unset gives null too, and callers then treat it
  // like an overlay.
  if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera;
}

Vector3 X::ScreenToWorld(const Rect& rect, float screenX, float screenY) {
  const auto canvas = GetCanvas(rect);
  const auto camera = GetCamera(rect);
  // A camera comes only from a canvas, so past this line the canvas is not null either.
  if (!camera) return {screenX, screenY, rect.Position().z};
  if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) {
    return camera->ScreenToWorldPoint({screenX, screenY, canvas->planeDistance});
  }
  // A canvas in the world: the depth is the camera's distance from the rectangle's plane.
  const auto corners = rect.GetWorldCorners();
  const Vector3 a = corners[1] - corners[0], b = corners[2] - corners[0];
  Vector3 normal{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  // A rectangle without area leaves the normal at zero, and so the depth at 0, instead of dividing
  // by zero.
  if (length > 0) normal = normal * (1 / length);
  const Vector3 eye = camera->GetTransform().Position() - corners[0];
  const float depth = normal.x * eye.x + normal.y * eye.y + normal.z * eye.z;
  return camera->ScreenToWorldPoint({screenX, screenY, depth});
}

Vector2 X::ScreenToLocal(const Rect& rect, float screenX, float screenY) {
  const Vector3 local =
      rect.LocalToWorld().Inverse().TransformPoint(ScreenToWorld(rect, screenX, screenY));
  return {local.x, local.y};
}

Vector3 X::LocalToWorld(const Rect& rect, float localX, float localY) {
  return rect.TransformPoint({localX, localY, 0});
}

Vector2 X::LocalToScreen(const Rect& rect, float localX, float localY) {
  const Vector3 world = LocalToWorld(rect, localX, localY);
  const auto camera = GetCamera(rect);
  if (!camera) return {world.x, world.y};
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace kq::ulib
