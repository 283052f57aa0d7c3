/*
 * Reads and writes the placement of a RectTransform, converts points between local, parent, world
 * and screen coordinates, and anchors, stretches or scales a rectangle. Parent coordinates count
 * from the parent's pivot; GetBounds is built on them, and Anchor uses that box to place edges.
 * Screen conversions look up the nearest canvas and its camera, and take screen and world as the
 * same without a camera. Nothing is kept about a rectangle, but the matrix and the world corners
 * are static buffers that the next use overwrites.
 */
#include "kq/ulib/layout/rect_transform_extends.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kq/ulib/core/util_engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

using P = RectTransformExtends::Property;
using K = RectTransformExtends::Kind;
using engine::RectTransform;

// clang-format off
constexpr RectTransformExtends::Operation kOperations[] = {
    {"GetPivotX", K::Get, P::Pivot, 0}, {"GetPivotY", K::Get, P::Pivot, 1},
    {"SetPivotX", K::Set, P::Pivot, 0}, {"SetPivotY", K::Set, P::Pivot, 1},
    {"SetPivot", K::SetBoth, P::Pivot, 0},
    {"GetAnchorMinX", K::Get, P::AnchorMin, 0}, {"GetAnchorMinY", K::Get, P::AnchorMin, 1},
    {"SetAnchorMinX", K::Set, P::AnchorMin, 0}, {"SetAnchorMinY", K::Set, P::AnchorMin, 1},
    {"SetAnchorMin", K::SetBoth, P::AnchorMin, 0},
    {"GetAnchorMaxX", K::Get, P::AnchorMax, 0}, {"GetAnchorMaxY", K::Get, P::AnchorMax, 1},
    {"SetAnchorMaxX", K::Set, P::AnchorMax, 0}, {"SetAnchorMaxY", K::Set, P::AnchorMax, 1},
    {"SetAnchorMax", K::SetBoth, P::AnchorMax, 0},
    {"GetOffsetMinX", K::Get, P::OffsetMin, 0}, {"GetOffsetMinY", K::Get, P::OffsetMin, 1},
    {"SetOffsetMinX", K::Set, P::OffsetMin, 0}, {"SetOffsetMinY", K::Set, P::OffsetMin, 1},
    {"SetOffsetMin", K::SetBoth, P::OffsetMin, 0},
    {"GetOffsetMaxX", K::Get, P::OffsetMax, 0}, {"GetOffsetMaxY", K::Get, P::OffsetMax, 1},
    {"SetOffsetMaxX", K::Set, P::OffsetMax, 0}, {"SetOffsetMaxY", K::Set, P::OffsetMax, 1},
    {"SetOffsetMax", K::SetBoth, P::OffsetMax, 0},
    {"GetAnchoredX", K::Get, P::Anchored, 0}, {"GetAnchoredY", K::Get, P::Anchored, 1},
    {"SetAnchoredX", K::Set, P::Anchored, 0}, {"SetAnchoredY", K::Set, P::Anchored, 1},
    {"SetAnchored", K::SetBoth, P::Anchored, 0},
};
// clang-format on

// Receives a rectangle's four world corners.
std::array<base::Vector3, 4>& WorldCorners() {
  // Reused between calls; a reference to it shows other values after the next ReadWorldCorners, so
  // nothing may keep it for later.
  static std::array<base::Vector3, 4> corners;
  return corners;
}

void ReadWorldCorners(const RectTransform& rect) {
  const std::vector<base::Vector3> corners = rect.GetWorldCorners();
  std::copy_n(corners.begin(), std::min<size_t>(corners.size(), 4), WorldCorners().begin());
}

Bounds BoxOfCorners(const std::array<base::Vector3, 4>& corners) {
  // Starts from a real corner with no extent; a box started at the origin would include (0, 0, 0)
  // wherever the rectangle lies.
  Bounds box{corners[0], {}};
  for (size_t i = 1; i < corners.size(); ++i) box.Encapsulate(corners[i]);
  return box;
}

}  // namespace

void Bounds::Encapsulate(base::Vector3 point) {
  // Both limits are taken before the change because the box is rebuilt from them at the end. A box
  // from 0 to 2 given the point 5 becomes 0 to 5.
  base::Vector3 min = Min(), max = Max();
  for (int axis = 0; axis < 3; ++axis) {
    min[axis] = std::min(min[axis], point[axis]);
    max[axis] = std::max(max[axis], point[axis]);
  }
  *this = Between(min, max);
}

std::span<const RectTransformExtends::Operation> RectTransformExtends::Operations() {
  return kOperations;
}

base::Vector2 RectTransformExtends::Read(const Rect& rect, Property property) {
  switch (property) {
    case P::Pivot:
      return rect.Pivot();
    case P::AnchorMin:
      return rect.AnchorMin();
    case P::AnchorMax:
      return rect.AnchorMax();
    case P::OffsetMin:
      return rect.OffsetMin();
    case P::OffsetMax:
      return rect.OffsetMax();
    case P::Anchored:
      return rect.AnchoredPosition();
  }
  return {};
}

void RectTransformExtends::Write(Rect& rect, Property property, base::Vector2 value) {
  switch (property) {
    case P::Pivot:
      rect.SetPivot(value);
      return;
    case P::AnchorMin:
      rect.SetAnchorMin(value);
      return;
    case P::AnchorMax:
      rect.SetAnchorMax(value);
      return;
    case P::OffsetMin:
      rect.SetOffsetMin(value);
      return;
    case P::OffsetMax:
      rect.SetOffsetMax(value);
      return;
    case P::Anchored:
      rect.SetAnchoredPosition(value);
      return;
  }
}

float RectTransformExtends::Get(const Rect& rect, const Operation& operation) {
  return Read(rect, operation.property)[operation.axis];
}

void RectTransformExtends::Apply(Rect& rect, const Operation& operation, float x, float y) {
  if (operation.kind == Kind::SetBoth) {
    Write(rect, operation.property, {x, y});
    return;
  }
  base::Vector2 value = Read(rect, operation.property);
  value[operation.axis] = x;
  Write(rect, operation.property, value);
}

// Scratch matrix for LocalToParent and ParentToLocal. They fill it anew through Parse or Invert
// and take the point out by value, so a reference kept from one call holds another placement after
// the next.
Matrix3x3& RectTransformExtends::Matrix() {
  static Matrix3x3 matrix;
  return matrix;
}

RectTransform* RectTransformExtends::ParentOf(const Rect& rect) {
  // Null for a root and also for a parent that is a plain transform; callers treat both as having
  // no parent.
  return dynamic_cast<RectTransform*>(rect.Parent().Get());
}

float RectTransformExtends::GetWidth(const Rect& rect) { return rect.GetRect().width; }
float RectTransformExtends::GetHeight(const Rect& rect) { return rect.GetRect().height; }

void RectTransformExtends::SetWidth(Rect& rect, float width) {
  rect.SetSizeWithCurrentAnchors(Rect::Axis::Horizontal, width);
}

void RectTransformExtends::SetHeight(Rect& rect, float height) {
  rect.SetSizeWithCurrentAnchors(Rect::Axis::Vertical, height);
}

void RectTransformExtends::SetSize(Rect& rect, float width, float height) {
  SetWidth(rect, width);
  SetHeight(rect, height);
}

void RectTransformExtends::SetWidthLeft(Rect& rect, float width, float paddingLeftFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Left, paddingLeftFixed, width);
}

void RectTransformExtends::SetWidthRight(Rect& rect, float width, float paddingRightFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Right, paddingRightFixed, width);
}

void RectTransformExtends::SetHeightTop(Rect& rect, float height, float paddingTopFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Top, paddingTopFixed, height);
}

void RectTransformExtends::SetHeightBottom(Rect& rect, float height, float paddingBottomFixed) {
  rect.SetInsetAndSizeFromParentEdge(Rect::Edge::Bottom, paddingBottomFixed, height);
}

bool RectTransformExtends::GetIsXAbsolute(const Rect& rect) {
  // The comparison is exact, so anchors that differ by a rounding error count as stretched. Anchor
  // and SyncOrigin therefore write the same value to both ends.
  return rect.AnchorMin().x == rect.AnchorMax().x;
}

bool RectTransformExtends::GetIsYAbsolute(const Rect& rect) {
  return rect.AnchorMin().y == rect.AnchorMax().y;
}

// On an axis with equal anchors this is the distance from the parent's pivot to the anchor. With
// the anchor at 0, a parent pivot of 0.5 and a parent width of 200 it is (0 − 0.5) × 200 = −100. A
// stretched axis uses the rectangle's pivot in place of the anchor.
base::Vector2 RectTransformExtends::GetOriginOffsetToParent(const Rect& rect) {
  const Rect* parent = ParentOf(rect);
  if (!parent) return {};
  const base::Rect area = parent->GetRect();
  const float qx = GetIsXAbsolute(rect) ? rect.AnchorMin().x : rect.Pivot().x;
  const float qy = GetIsYAbsolute(rect) ? rect.AnchorMin().y : rect.Pivot().y;
  return {(qx - parent->Pivot().x) * area.width, (qy - parent->Pivot().y) * area.height};
}

// Moves the anchors of a fixed axis, or the pivot of a stretched one, to the target's pivot. With
// the parent as target GetOriginOffsetToParent is zero afterwards, so anchored positions and
// parent coordinates share one origin.
void RectTransformExtends::SyncOrigin(Rect& rect, Rect* targetDefaultParent) {
  const Rect* target = targetDefaultParent ? targetDefaultParent : ParentOf(rect);
  if (!target) return;
  const base::Vector2 pivot = target->Pivot();
  const bool x = GetIsXAbsolute(rect), y = GetIsYAbsolute(rect);
  if (x && y) {
    rect.SetAnchorMin(pivot);
    rect.SetAnchorMax(pivot);
    return;
  }
  if (x) {
    rect.SetAnchorMin({pivot.x, rect.AnchorMin().y});
    rect.SetAnchorMax({pivot.x, rect.AnchorMax().y});
  } else {
    rect.SetPivot({pivot.x, rect.Pivot().y});
  }
  if (y) {
    rect.SetAnchorMin({rect.AnchorMin().x, pivot.y});
    rect.SetAnchorMax({rect.AnchorMax().x, pivot.y});
  } else {
    rect.SetPivot({rect.Pivot().x, pivot.y});
  }
}

base::Vector2 RectTransformExtends::LocalToParent(const Rect& rect, float localX, float localY) {
  // The matrix yields a point measured from the anchored origin, and the offset makes it relative
  // to the parent's pivot. With an anchored x of 30 and an offset of −100, the local point 0 lands
  // at −70.
  const base::Vector2 point = Matrix().Parse(rect).TranslatePoint(localX, localY);
  return point + GetOriginOffsetToParent(rect);
}

base::Vector2 RectTransformExtends::ParentToLocal(const Rect& rect, float parentX, float parentY) {
  const base::Vector2 origin = GetOriginOffsetToParent(rect);
  return Matrix().Invert(rect).TranslatePoint(parentX - origin.x, parentY - origin.y);
}

base::Vector3 RectTransformExtends::LocalToWorld(const Rect& rect, float localX, float localY) {
  return rect.TransformPoint({localX, localY, 0});
}

base::Vector2 RectTransformExtends::LocalToScreen(const Rect& rect, float localX, float localY) {
  const base::Vector3 world = LocalToWorld(rect, localX, localY);
  if (const base::Ref<engine::Camera> camera = GetCamera(rect)) {
    return camera->WorldToScreenPoint(world).XY();
  }
  return world.XY();
}

base::Vector3 RectTransformExtends::ScreenToWorld(const Rect& rect, float screenX, float screenY) {
  const base::Ref<engine::Canvas> canvas = GetCanvas(rect);
  const base::Ref<engine::Camera> camera = GetCamera(rect);
  // The counterpart of LocalToScreen without a camera: x and y pass through, and z is taken from
  // the rectangle because a screen point has none.
  if (!canvas || !camera) return {screenX, screenY, rect.Position().z};
  if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) {
    return camera->ScreenToWorldPoint({screenX, screenY, canvas->planeDistance});
  }
  ReadWorldCorners(rect);
  const auto& corners = WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const base::Vector3 normal =
      base::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
  // Distance from the camera to the rectangle's plane, measured along the normal. The corner order
  // sets its sign: for corners (0, 0), (0, 1) and (1, 1) at z = 0 the normal is (0, 0, −1), and a
  // camera at z = −10 gives a depth of 10. Swapping the operands of the cross product would turn
  // that into −10.
  const float depth = base::Dot(normal, camera->GetTransform().Position() - corners[0]);
  return camera->ScreenToWorldPoint({screenX, screenY, depth});
}

base::Vector2 RectTransformExtends::ScreenToLocal(const Rect& rect, float screenX, float screenY) {
  return rect.InverseTransformPoint(ScreenToWorld(rect, screenX, screenY)).XY();
}

base::Rect RectTransformExtends::GetRect(const Rect& rect) { return rect.GetRect(); }

// Axis-aligned box in parent coordinates, with scale and rotation applied. All four corners are
// needed, since after a turn a different one may be outermost: 100 by 40 turned by 90 degrees
// gives 40 by 100.
Bounds RectTransformExtends::GetBounds(const Rect& rect) {
  const base::Vector2 pivot = rect.Pivot();
  const base::Rect own = rect.GetRect();
  const float w = own.width, h = own.height;
  const base::Vector2 corners[] = {{-pivot.x * w, -pivot.y * h},
                                   {(1 - pivot.x) * w, -pivot.y * h},
                                   {-pivot.x * w, (1 - pivot.y) * h},
                                   {(1 - pivot.x) * w, (1 - pivot.y) * h}};
  Bounds box{base::WithZ(LocalToParent(rect, corners[0].x, corners[0].y)), {}};
  for (int i = 1; i < 4; ++i) {
    box.Encapsulate(base::WithZ(LocalToParent(rect, corners[i].x, corners[i].y)));
  }
  return box;
}

Bounds RectTransformExtends::GetWorldBounds(const Rect& rect) {
  ReadWorldCorners(rect);
  return BoxOfCorners(WorldCorners());
}

Bounds RectTransformExtends::GetScreenBounds(const Rect& rect) {
  Bounds box = GetWorldBounds(rect);
  if (const base::Ref<engine::Camera> camera = GetCamera(rect)) {
    const base::Vector3 max = box.Max();
    box = Bounds::Between(camera->WorldToScreenPoint(box.Min()), max);
    box = Bounds::Between(box.Min(), camera->WorldToScreenPoint(max));
  }
  return box;
}

base::Ref<engine::Canvas> RectTransformExtends::GetCanvas(const Rect& rect) {
  // The search starts with the rectangle's own object, so the innermost canvas wins.
  for (const engine::Transform* at = &rect; at; at = at->Parent().Get()) {
    if (auto canvas = at->Owner().GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

base::Ref<engine::Camera> RectTransformExtends::GetCamera(const Rect& rect) {
  const base::Ref<engine::Canvas> canvas = GetCanvas(rect);
  // An overlay canvas is drawn without a camera, so one set in worldCamera is ignored. In the
  // other modes the result can still be null, which callers have to check.
  if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera;
}

// Places the bounding box relative to a point of the parent, on the axes that are given. A
// positive fixed distance or percent moves the box inward from a Low or High side, and toward
// larger coordinates for Middle.
void RectTransformExtends::Anchor(Rect& rect, std::optional<AxisAnchor> x,
                                  std::optional<AxisAnchor> y) {
  const std::optional<AxisAnchor> axes[] = {x, y};
  for (int axis = 0; axis < 2; ++axis) {
    const auto& given = axes[axis];
    if (!given) continue;
    const AxisAnchor& anchor = *given;
    const float q = anchor.side == Side::Low      ? anchor.percent
                    : anchor.side == Side::Middle ? 0.5f + anchor.percent
                                                  : 1 - anchor.percent;
    base::Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = max[axis] = q;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
  }
  // Measured after the anchors are set, because the origin offset inside both results depends on
  // them.
  const Bounds box = GetBounds(rect);
  const base::Vector2 pivot = LocalToParent(rect, 0, 0);
  base::Vector2 anchored = rect.AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const auto& given = axes[axis];
    if (!given) continue;
    const AxisAnchor& anchor = *given;
    const float size = box.Size()[axis];
    // t is where the low edge of the box has to be, seen from the anchor. For a width of 100
    // anchored to the right with a fixed distance of 10, t = −10 − 100 = −110.
    const float t = anchor.side == Side::Low      ? anchor.fixed
                    : anchor.side == Side::Middle ? anchor.fixed - size * 0.5f
                                                  : -anchor.fixed - size;
    // pivot minus box.Min() is the distance from the low edge to the pivot, and the origin offset
    // contained in both cancels out. With a central pivot it is 50 in that example, so the
    // anchored x becomes −60 and the right edge ends 10 short of the anchor.
    anchored[axis] = pivot[axis] + t - box.Min()[axis];
  }
  rect.SetAnchoredPosition(anchored);
}

void RectTransformExtends::StretchHorizontal(Rect& rect, float paddingLeftFixed,
                                             float paddingRightFixed, float paddingLeftPercent,
                                             float paddingRightPercent) {
  // The y components are read back and rewritten to leave the vertical axis alone. Paddings of 10
  // and 20 with fractions 0.1 and 0 give anchors 0.1 and 1 and offsets 10 and −20; the right
  // offset is negated so that a positive padding points inward.
  rect.SetAnchorMin({paddingLeftPercent, rect.AnchorMin().y});
  rect.SetAnchorMax({1 - paddingRightPercent, rect.AnchorMax().y});
  rect.SetOffsetMin({paddingLeftFixed, rect.OffsetMin().y});
  rect.SetOffsetMax({-paddingRightFixed, rect.OffsetMax().y});
}

void RectTransformExtends::StretchVertical(Rect& rect, float paddingTopFixed,
                                           float paddingBottomFixed, float paddingTopPercent,
                                           float paddingBottomPercent) {
  rect.SetAnchorMin({rect.AnchorMin().x, paddingBottomPercent});
  rect.SetAnchorMax({rect.AnchorMax().x, 1 - paddingTopPercent});
  rect.SetOffsetMin({rect.OffsetMin().x, paddingBottomFixed});
  rect.SetOffsetMax({rect.OffsetMax().x, -paddingTopFixed});
}

void RectTransformExtends::StretchBoth(Rect& rect, float paddingLeftFixed, float paddingRightFixed,
                                       float paddingTopFixed, float paddingBottomFixed,
                                       float paddingLeftPercent, float paddingRightPercent,
                                       float paddingTopPercent, float paddingBottomPercent) {
  rect.SetAnchorMin({paddingLeftPercent, paddingBottomPercent});
  rect.SetAnchorMax({1 - paddingRightPercent, 1 - paddingTopPercent});
  rect.SetOffsetMin({paddingLeftFixed, paddingBottomFixed});
  rect.SetOffsetMax({-paddingRightFixed, -paddingTopFixed});
}

// Fits the rectangle once to its parent, or to the screen, taken in screen units by ByGlobal and
// in the parent's units by ToGlobal. ByGlobal needs no parent; the others return without a change
// if there is none.
void RectTransformExtends::Scale(Rect& rect, Reference reference, ScaleMode mode,
                                 const Paddings& paddings) {
  base::Vector2 size;
  if (reference == Reference::ByGlobal) {
    size = {static_cast<float>(UtilEngine::ScreenWidth()),
            static_cast<float>(UtilEngine::ScreenHeight())};
  } else {
    const Rect* parent = ParentOf(rect);
    if (!parent) return;
    if (reference == Reference::Parent) {
      size = parent->GetRect().Size();
    } else {
      // Bringing both screen corners into the parent's coordinates divides out its scale: without
      // a camera, a screen 1000 wide counts as 500 under a parent scaled by 2.
      const base::Vector2 s0 = ScreenToLocal(*parent, 0, 0);
      const base::Vector2 s1 = ScreenToLocal(*parent, static_cast<float>(UtilEngine::ScreenWidth()),
                                             static_cast<float>(UtilEngine::ScreenHeight()));
      size = s1 - s0;
    }
  }
  // Fractions are taken of the full size and the fixed paddings subtracted afterwards: 1000 with
  // fractions 0.1 and 0 and paddings 20 and 30 gives 900 − 50 = 850. Paddings that exceed the size
  // give 0 and not a negative width.
  const float width = std::max(
      (1 - paddings.leftPercent - paddings.rightPercent) * size.x - paddings.left - paddings.right,
      0.f);
  const float height = std::max(
      (1 - paddings.topPercent - paddings.bottomPercent) * size.y - paddings.top - paddings.bottom,
      0.f);
  switch (mode) {
    case ScaleMode::FullWidth:
      SetWidth(rect, width);
      return;
    case ScaleMode::FullHeight:
      SetHeight(rect, height);
      return;
    case ScaleMode::Full:
      SetSize(rect, width, height);
      return;
    case ScaleMode::ShowAll:
    case ScaleMode::NoBorder: {
      // The own size leaves out the local scale, and the factor replaces the x and y scale instead
      // of multiplying them, so repeating the call gives the same result.
      const base::Rect own = rect.GetRect();
      const float fx = own.width == 0 ? 0 : width / own.width;
      const float fy = own.height == 0 ? 0 : height / own.height;
      // For an area of 850 by 500 and an own size of 200 by 100 the ratios are 4.25 and 5: ShowAll
      // takes 4.25 and stays inside, NoBorder takes 5 and covers the area. A side of length 0
      // counts as ratio 0, so ShowAll then scales to 0.
      const float factor = mode == ScaleMode::ShowAll ? std::min(fx, fy) : std::max(fx, fy);
      rect.SetLocalScale({factor, factor, rect.LocalScale().z});
      return;
    }
  }
}

void RectTransformExtends::MarkLayoutForRebuild(Rect& rect) {
  engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void RectTransformExtends::ForceRebuildLayoutImmediate(Rect& rect) {
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace kq::ulib
