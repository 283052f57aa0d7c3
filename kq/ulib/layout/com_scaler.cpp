/*
 * Sizes, scales and places a UI rectangle against a frame, which is its parent, the screen or a
 * target rectangle. OnUpdate calls Refresh when the settings or the rectangle's own size differ
 * from the last record, or on each update if UpdatePerFrame is set. Refresh works in the parent's
 * local space: it finds the frame's sides, takes off the paddings, applies ScaleMode to what is
 * left and then places by Align.
 */
#include "kq/ulib/layout/com_scaler.h"

#include <algorithm>
#include <cmath>

#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/layout/rect_transform_extends.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

using X = RectTransformExtends;
using base::Vector2;

// In degrees, counted from the x axis towards y: from (0, 0) to (0, 5) gives 90.
float Angle(Vector2 from, Vector2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.1415927f;
}

Vector2 Midpoint(Vector2 p, Vector2 q) { return p + (q - p) / 2.f; }

// Keeps the x and y angles, so a tilt out of the plane survives.
void SetRotationZ(engine::RectTransform& rect, float degrees) {
  base::Vector3 angles = rect.LocalEulerAngles();
  angles.z = degrees;
  rect.SetLocalEulerAngles(angles);
}

}  // namespace

Matrix3x3& ComScaler::ScreenMatrix() {
  if (!screenMatrix) screenMatrix.emplace();
  return *screenMatrix;
}

// A snapshot of what Refresh depends on in the component itself. The sizes of the parent, the
// target and the screen are not in it, so a change of those alone is followed through
// UpdatePerFrame or a direct call of Refresh.
ComScaler::Recorded ComScaler::Current() const {
  Recorded now{ScaleMode,
               Align,
               ToScreen,
               CorrectRotationToScreen,
               Target.Get(),
               DesignedWidth,
               DesignedHeight,
               0,
               0,
               {paddingLeftFixed, paddingRightFixed, paddingTopFixed, paddingBottomFixed,
                paddingLeftPercent, paddingRightPercent, paddingTopPercent, paddingBottomPercent}};
  if (rectTransform) {
    const base::Rect own = rectTransform->GetRect();
    // Cut to whole units, so a change from 100.2 to 100.9 does not count as one.
    now.oldWidth = static_cast<int32_t>(own.width);
    now.oldHeight = static_cast<int32_t>(own.height);
  }
  return now;
}

void ComScaler::Record() { recorded = Current(); }

bool ComScaler::dirty() const { return !recorded || !(*recorded == Current()); }

void ComScaler::OnWake() {
  // Null when the object has another kind of transform; Refresh then does nothing.
  rectTransform = dynamic_cast<engine::RectTransform*>(&Owner().GetTransform());
}

void ComScaler::OnStart() {
  Record();
  Refresh();
}

void ComScaler::OnUpdate() {
  if (UpdatePerFrame || dirty()) {
    // Recorded first, because Refresh takes a missing designed size from the record. If Refresh
    // then changes the size, the next update sees a difference and runs again.
    Record();
    Refresh();
  }
}

void ComScaler::Refresh() {
  if (!rectTransform) return;
  engine::RectTransform& rect = *rectTransform;
  engine::RectTransform* parent = X::ParentOf(rect);
  if (!parent) return;
  // Asked before it started: the designed size falls back on the current size, not on zero.
  if (!recorded) Record();
  Matrix3x3& matrix = ScreenMatrix().Reset();

  // Record has set it.
  const auto& sizes = *recorded;  // NOLINT(bugprone-unchecked-optional-access)
  const float dw = DesignedWidth > 0 ? DesignedWidth : static_cast<float>(sizes.oldWidth);
  const float dh = DesignedHeight > 0 ? DesignedHeight : static_cast<float>(sizes.oldHeight);
  const float screenWidth = static_cast<float>(UtilEngine::ScreenWidth());
  const float screenHeight = static_cast<float>(UtilEngine::ScreenHeight());

  // ToScreen wins over Target, and a Target that is the parent itself is handled as the plain
  // parent case.
  const bool targeted = !ToScreen && Target && Target.Get() != parent;
  const bool framed = ToScreen || targeted;
  // The frame's corners in the parent's space: bottom left, bottom right, top left, top right.
  // They are set only when `framed`.
  Vector2 p0, p1, p2, p3;
  float width, height;
  if (ToScreen) {
    p0 = X::ScreenToLocal(*parent, 0, 0);
    p1 = X::ScreenToLocal(*parent, screenWidth, 0);
    p2 = X::ScreenToLocal(*parent, 0, screenHeight);
    p3 = X::ScreenToLocal(*parent, screenWidth, screenHeight);
    // The screen's lower edge as the parent sees it: in a parent turned by 30 degrees it lies at
    // -30, and that angle makes the rectangle level on screen.
    if (CorrectRotationToScreen) SetRotationZ(rect, Angle(p0, p1));
  } else if (targeted) {
    const engine::RectTransform& target = *Target;
    const base::Rect area = target.GetRect();
    const float w = area.width, h = area.height;
    const float px = target.Pivot().x, py = target.Pivot().y;
    // Local coordinates count from the pivot: with width 200 and pivot 0.25 the left edge is at
    // -50 and the right one at 150.
    const Vector2 m = X::LocalToScreen(target, -w * px, -h * py);
    const Vector2 r = X::LocalToScreen(target, w * (1 - px), -h * py);
    if (CorrectRotationToScreen) {
      const float screenAxis =
          Angle(X::ScreenToLocal(*parent, 0, 0), X::ScreenToLocal(*parent, screenWidth, 0));
      // The target's angle is measured on screen, so the screen's own angle in the parent is
      // added.
      SetRotationZ(rect, screenAxis + Angle(m, r));
    }
    const Vector2 topLeft = X::LocalToScreen(target, -w * px, h * (1 - py));
    const Vector2 topRight = X::LocalToScreen(target, w * (1 - px), h * (1 - py));
    // The corners go by way of the screen because the target may hang under a different parent.
    p0 = X::ScreenToLocal(*parent, m.x, m.y);
    p1 = X::ScreenToLocal(*parent, r.x, r.y);
    p2 = X::ScreenToLocal(*parent, topLeft.x, topLeft.y);
    p3 = X::ScreenToLocal(*parent, topRight.x, topRight.y);
  }
  if (framed) {
    // Distances rather than differences of coordinates, so the sides are right for a turned frame
    // too.
    width = base::Distance(p0, p1);
    height = base::Distance(p0, p2);
    // Built from the corner p0 and the frame's angle, to carry points measured along the frame's
    // edges into the parent's space.
    matrix.Parse(p0.x, p0.y, 0, 0, 1, 1, Angle(p0, p1), 0, 0);
  } else {
    const base::Rect area = parent->GetRect();
    width = area.width;
    height = area.height;
    if (CorrectRotationToScreen) SetRotationZ(rect, 0);
  }

  // Fixed and percent paddings add up: 10 fixed and 5 percent of a width of 400 make 30.
  const float left = paddingLeftFixed + width * paddingLeftPercent / 100;
  const float right = paddingRightFixed + width * paddingRightPercent / 100;
  const float top = paddingTopFixed + height * paddingTopPercent / 100;
  const float bottom = paddingBottomFixed + height * paddingBottomPercent / 100;
  // Paddings wider than the frame leave an area of zero, not a negative size.
  const float aw = std::max(width - left - right, 0.f);
  const float ah = std::max(height - top - bottom, 0.f);
  // The designed size may still be zero when the recorded size is, hence the test before dividing.
  const float sx = dw == 0 ? 0 : aw / dw;
  const float sy = dh == 0 ? 0 : ah / dh;

  const auto apply = [&](float w, float h, float scaleX, float scaleY) {
    X::SetWidth(rect, w);
    X::SetHeight(rect, h);
    rect.SetLocalScale({scaleX, scaleY, rect.LocalScale().z});
  };
  // Both fits fill the free area at one uniform scale and let one unscaled side give way. With 600
  // x 400 free and 300 x 100 designed, sx is 2 and sy is 4: fitWidth gives 300 x 200 at scale 2,
  // fitHeight 150 x 100 at scale 4.
  const auto fitWidth = [&] { apply(dw, sx == 0 ? 0 : ah / sx, sx, sx); };
  const auto fitHeight = [&] { apply(sy == 0 ? 0 : aw / sy, dh, sy, sy); };
  using M = kq::ulib::ScaleMode;
  // Inside ComScaler the name ScaleMode means the field, hence the alias M for the enum.
  switch (ScaleMode) {
    case M::NONE:
      break;
    case M::FULL:
      apply(aw, ah, 1, 1);
      break;
    case M::FIT:
      apply(dw, dh, sx, std::max(sx, sy));
      break;
    // With the same numbers SHOW_ALL scales by 2 to 600 x 200, which stays inside, and NO_BORDER
    // by 4 to 1200 x 400, which covers the area and sticks out.
    case M::SHOW_ALL:
      apply(dw, dh, std::min(sx, sy), std::min(sx, sy));
      break;
    case M::NO_BORDER:
      apply(dw, dh, std::max(sx, sy), std::max(sx, sy));
      break;
    // The smaller of the two scales is taken here, the larger one in the next case.
    case M::EXPAND_FIT_SHOW_ALL:
      sx < sy ? fitWidth() : fitHeight();
      break;
    case M::EXPAND_FIT_NO_BORDER:
      sx < sy ? fitHeight() : fitWidth();
      break;
    case M::EXPAND_FIT_WIDTH:
      fitWidth();
      break;
    case M::EXPAND_FIT_HEIGHT:
      fitHeight();
      break;
    // Narrow and wide compare the sides of the free area, not the scales.
    case M::EXPAND_FIT_NARROW:
      aw < ah ? fitWidth() : fitHeight();
      break;
    case M::EXPAND_FIT_WIDE:
      aw < ah ? fitHeight() : fitWidth();
      break;
  }

  if (framed) X::SyncOrigin(rect, nullptr);
  if (Align == kq::ulib::Align::NONE) return;

  using A = kq::ulib::Align;
  using S = X::Side;
  if (!framed) {
    struct Placement {
      S x, y;
      float fx, fy;
    };
    // Unequal margins shift the middle by half their difference: left 30 and right 10 move it by
    // 10.
    const float cx = (left - right) / 2, cy = (bottom - top) / 2;
    Placement placement{};
    switch (Align) {
      case A::TOP_LEFT:
        placement = {S::Low, S::High, left, top};
        break;
      case A::TOP_CENTER:
        placement = {S::Middle, S::High, cx, top};
        break;
      case A::TOP_RIGHT:
        placement = {S::High, S::High, right, top};
        break;
      case A::MIDDLE_LEFT:
        placement = {S::Low, S::Middle, left, cy};
        break;
      case A::MIDDLE_CENTER:
        placement = {S::Middle, S::Middle, cx, cy};
        break;
      case A::MIDDLE_RIGHT:
        placement = {S::High, S::Middle, right, cy};
        break;
      case A::BOTTOM_LEFT:
        placement = {S::Low, S::Low, left, bottom};
        break;
      case A::BOTTOM_CENTER:
        placement = {S::Middle, S::Low, cx, bottom};
        break;
      case A::BOTTOM_RIGHT:
        placement = {S::High, S::Low, right, bottom};
        break;
      case A::NONE:
        return;
    }
    X::Anchor(rect, X::AxisAnchor{placement.x, placement.fx, 0},
              X::AxisAnchor{placement.y, placement.fy, 0});
    return;
  }

  // Not held at zero as aw and ah are, so the middle stays halfway between the margins even when
  // they overlap: width 100, left 80 and right 60 give 60.
  const float cw = width - left - right, ch = height - top - bottom;
  // The same spot in two forms: regionPoint is measured from the frame's bottom left with margins,
  // corner lies in the parent's space without them.
  Vector2 regionPoint, corner, pivot;
  // Which sides have a margin.
  const bool hasLeft = left != 0, hasRight = right != 0, hasTop = top != 0, hasBottom = bottom != 0;
  bool padded = false;
  switch (Align) {
    case A::TOP_LEFT:
      regionPoint = {left, height - top}, padded = hasLeft || hasTop, corner = p2, pivot = {0, 1};
      break;
    case A::TOP_CENTER:
      regionPoint = {left + cw / 2, height - top}, padded = hasLeft || hasRight || hasTop;
      corner = Midpoint(p2, p3), pivot = {0.5f, 1};
      break;
    case A::TOP_RIGHT:
      regionPoint = {width - right, height - top}, padded = hasRight || hasTop, corner = p3;
      pivot = {1, 1};
      break;
    case A::MIDDLE_LEFT:
      regionPoint = {left, bottom + ch / 2}, padded = hasLeft || hasTop || hasBottom;
      corner = Midpoint(p0, p2), pivot = {0, 0.5f};
      break;
    case A::MIDDLE_CENTER:
      regionPoint = {left + cw / 2, bottom + ch / 2},
      padded = hasLeft || hasRight || hasTop || hasBottom;
      corner = Midpoint(p0, p3), pivot = {0.5f, 0.5f};
      break;
    case A::MIDDLE_RIGHT:
      regionPoint = {width - right, bottom + ch / 2}, padded = hasRight || hasTop || hasBottom;
      corner = Midpoint(p1, p3), pivot = {1, 0.5f};
      break;
    case A::BOTTOM_LEFT:
      regionPoint = {left, bottom}, padded = hasLeft || hasBottom, corner = p0, pivot = {0, 0};
      break;
    case A::BOTTOM_CENTER:
      regionPoint = {left + cw / 2, bottom}, padded = hasLeft || hasRight || hasBottom;
      corner = Midpoint(p0, p1), pivot = {0.5f, 0};
      break;
    case A::BOTTOM_RIGHT:
      regionPoint = {width - right, bottom}, padded = hasRight || hasBottom, corner = p1;
      pivot = {1, 0};
      break;
    case A::NONE:
      return;
  }
  // Without such margins the corner is used directly and needs no trip through the matrix.
  const Vector2 point = padded ? matrix.TranslatePoint(regionPoint) : corner;
  // The pivot becomes the corner or middle that is to lie on `point`; without the correction the
  // rectangle keeps its own.
  if (CorrectRotationToScreen) rect.SetPivot(pivot);
  rect.SetAnchoredPosition(point);
}

// Each use defines a function that sets one field and returns the scaler for chaining. None
// refreshes: both fields are part of the record, so the next OnUpdate finds the change.
#define KQ_SCALER_SETTER(name, field, value)             \
  ComScaler& ComScalerExtends::name(ComScaler& scaler) { \
    scaler.field = value;                                \
    return scaler;                                       \
  }
// A new enum value needs a line here and a case in Refresh; an Align value needs one in both of
// its switches.
KQ_SCALER_SETTER(ScaleModeNone, ScaleMode, ScaleMode::NONE)
KQ_SCALER_SETTER(ScaleModeFull, ScaleMode, ScaleMode::FULL)
KQ_SCALER_SETTER(ScaleModeFit, ScaleMode, ScaleMode::FIT)
KQ_SCALER_SETTER(ScaleShowAll, ScaleMode, ScaleMode::SHOW_ALL)
KQ_SCALER_SETTER(ScaleModeNoBorder, ScaleMode, ScaleMode::NO_BORDER)
KQ_SCALER_SETTER(ScaleModeExpandFitShowAll, ScaleMode, ScaleMode::EXPAND_FIT_SHOW_ALL)
KQ_SCALER_SETTER(ScaleModeExpandFitNoBorder, ScaleMode, ScaleMode::EXPAND_FIT_NO_BORDER)
KQ_SCALER_SETTER(ScaleModeExpandFitWidth, ScaleMode, ScaleMode::EXPAND_FIT_WIDTH)
KQ_SCALER_SETTER(ScaleModeExpandFitHeight, ScaleMode, ScaleMode::EXPAND_FIT_HEIGHT)
KQ_SCALER_SETTER(ScaleModeExpandFitNarrow, ScaleMode, ScaleMode::EXPAND_FIT_NARROW)
KQ_SCALER_SETTER(ScaleModeExpandFitWide, ScaleMode, ScaleMode::EXPAND_FIT_WIDE)
KQ_SCALER_SETTER(AlignNone, Align, Align::NONE)
KQ_SCALER_SETTER(AlignTopLeft, Align, Align::TOP_LEFT)
KQ_SCALER_SETTER(AlignTopCenter, Align, Align::TOP_CENTER)
KQ_SCALER_SETTER(AlignTopRight, Align, Align::TOP_RIGHT)
KQ_SCALER_SETTER(AlignMiddleLeft, Align, Align::MIDDLE_LEFT)
KQ_SCALER_SETTER(AlignMiddleCenter, Align, Align::MIDDLE_CENTER)
KQ_SCALER_SETTER(AlignMiddleRight, Align, Align::MIDDLE_RIGHT)
KQ_SCALER_SETTER(AlignBottomLeft, Align, Align::BOTTOM_LEFT)
KQ_SCALER_SETTER(AlignBottomCenter, Align, Align::BOTTOM_CENTER)
KQ_SCALER_SETTER(AlignBOTTOM_RIGHT, Align, Align::BOTTOM_RIGHT)
#undef KQ_SCALER_SETTER

}  // namespace kq::ulib
