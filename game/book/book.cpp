/*
 * Lays out the page images and masks of a curl for a given corner point, and moves that point by
 * pointer or by tween. A drag start shows the turning images, and each following point goes
 * through UpdateBookToPoint, which limits the corner, finds the fold and places the images from
 * it. ReleasePage then picks a tween by where the corner is, ending in Flip or EndTweenBack. The
 * shared state is mode, the wanted point f and the limited corner c.
 */
#include "game/book/book.h"

#include <cmath>

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using base::Vector2, base::Vector3, base::Ref;
using engine::Image;

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kTweenStep = 0.025f;  // seconds between the corner's steps in a tween
constexpr float kTweenTime = 0.15f;

float Distance2D(Vector3 a, Vector3 b) {
  return base::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y});
}

engine::RectTransform& RectOf(const Ref<Image>& image) { return image->GetRectTransform(); }

void Show(const Ref<Image>& image, bool shown) { image->Owner().SetActive(shown); }

// Keeping the world pose, as every move between parents here does.
void Reparent(const Ref<Image>& image, engine::Transform& parent) {
  RectOf(image).SetParent(&parent, true);
}

void MakeFirst(const Ref<Image>& image) { RectOf(image).SetSiblingIndex(0); }

void RotateZ(const Ref<Image>& image, float degrees) {
  RectOf(image).SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

float Book::Height() const { return BookPanel->GetRect().height; }

// Measures the panel once and derives corner points, limits and mask sizes from it, so BookPanel
// must have its size by then.
void Book::OnStart() {
  if (!canvas) {
    canvas = Owner().GetComponent<engine::Canvas>(engine::SceneObject::Search::Parents);
    if (!canvas) Debug::LogError("Book should be a child to canvas");
  }
  Show(Left, false);
  Show(Right, false);
  Show(LeftShadow, false);

  const base::Rect rect = BookPanel->GetRect();
  const float w = rect.width, h = rect.height;
  sb = {0, -h / 2, 0};
  ebr = {w / 2, -h / 2, 0};
  ebl = {-w / 2, -h / 2, 0};
  st = {0, h / 2, 0};
  // For a 200 by 100 panel radius1 is 100 and radius2 is about 141.4, the diagonal of one page.
  radius1 = Distance2D(sb, ebr);
  radius2 = std::sqrt((w / 2) * (w / 2) + h * h);

  const float pw = w / 2, ph = h;
  // The masks are much taller than a page so that they still cover it when turned about the fold.
  RectOf(NextPageClip).SetSizeDelta({pw, 3 * ph});
  RectOf(ClippingPlane).SetSizeDelta({2 * pw + ph, 3 * ph});
  const float sh = pw / 2 + std::sqrt(pw * pw + ph * ph);
  const float pivotY = sh > 0 ? (pw / 2) / sh : 0;
  RectOf(Shadow).SetSizeDelta({pw, sh});
  RectOf(Shadow).SetPivot({1, pivotY});
  RectOf(ShadowLTR).SetSizeDelta({pw, sh});
  RectOf(ShadowLTR).SetPivot({0, pivotY});
}

void Book::OnDestroy() {
  Framework::LuaFunctionHelper::Dispose(_func);
  _func = {};
}

Vector3 Book::PointerPosition() {
  if (engine::Input::TouchCount() > 0) return WithZ(engine::Input::GetTouch(0).position);
  return WithZ(engine::Input::MousePosition());
}

Vector3 Book::transformPoint(Vector3 mouseScreenPos) const {
  Vector3 world = {mouseScreenPos.x, mouseScreenPos.y, 0};
  // Without a canvas the screen point stands, as under an overlay canvas.
  const auto renderMode = canvas ? canvas->EffectiveMode() : engine::RenderMode::ScreenSpaceOverlay;
  if (renderMode == engine::RenderMode::ScreenSpaceCamera && canvas->worldCamera) {
    world = canvas->worldCamera->ScreenToWorldPoint(
        {mouseScreenPos.x, mouseScreenPos.y, canvas->planeDistance});
  } else if (renderMode == engine::RenderMode::WorldSpace) {
    const auto camera = engine::Camera::Main();
    if (camera) {
      const engine::Ray ray = camera->ScreenPointToRay(PointerPosition());
      const auto& self = GetTransform();
      const Vector3 a = self.TransformPoint(ebr), b = self.TransformPoint(ebl),
                    top = self.TransformPoint(st);
      // The page plane runs through three of its points. The normal needs no unit length, as its
      // length cancels out in the quotient below.
      const Vector3 normal = base::Cross(b - a, top - a);
      const float facing = base::Dot(ray.direction, normal);
      // A ray along the plane meets it nowhere: its origin stands.
      const float distance = facing != 0 ? base::Dot(a - ray.origin, normal) / facing : 0;
      world = ray.GetPoint(std::isfinite(distance) ? distance : 0);
    }
  }
  const Vector3 local = BookPanel->InverseTransformPoint(world);
  return {local.x, local.y, 0};
}

void Book::OnUpdate() {
  if (pageDragging && interactable) UpdateBook();
}

void Book::UpdateBook() {
  const Vector3 target = transformPoint(PointerPosition());
  // Each frame covers a share of the remaining way: at 0.02 s per frame it is 20 percent, so from
  // 0 towards 100 f goes to 20, then 36.
  f = f + (target - f) * (10 * engine::Time::Delta());
  if (mode == FlipMode::LeftToRight) {
    UpdateBookLTRToPoint(f);
  } else {
    UpdateBookRTLToPoint(f);
  }
}

// Limits the corner to two circles, first around sb, then around st, as a page can't stretch away
// from its binding. f keeps the unlimited point, from which the tween steps go on. In a 200 by 100
// panel (0, -200) first becomes (0, -150), then about (0, -91.4).
Vector3 Book::Calc_C_Position(Vector3 followLocation) {
  f = followLocation;
  const float a1 = std::atan2(f.y - sb.y, f.x - sb.x);
  const Vector3 r1 = sb + Vector3{std::cos(a1), std::sin(a1), 0} * radius1;
  Vector3 corner = Distance2D(f, sb) < radius1 ? f : r1;
  const float a2 = std::atan2(corner.y - st.y, corner.x - st.x);
  const Vector3 r2 = st + Vector3{std::cos(a2), std::sin(a2), 0} * radius2;
  if (Distance2D(corner, st) > radius2) corner = r2;
  return corner;
}

// The fold is the perpendicular bisector between the lifted corner and its resting place. For
// corner (20, -10) and bookCorner (100, -50), t0 is (60, -30) and t1 is (50, -50), which is 50
// away from both; the angle is about -116.6.
float Book::CalcClipAngle(Vector3 corner, Vector3 bookCorner, Vector3& t1) const {
  const Vector3 t0 = (corner + bookCorner) / 2;
  const float dy = bookCorner.y - t0.y, dx = bookCorner.x - t0.x;
  const float a = std::atan2(dy, dx);
  t1 = {normalizeT1X(t0.x - dy * std::tan(a), bookCorner), sb.y, 0};
  return std::atan2(t1.y - t0.y, t1.x - t0.x) * kDegrees;
}

// The fold never crosses the binding.
float Book::normalizeT1X(float t1x, Vector3 bookCorner) const {
  if ((t1x > sb.x && sb.x > bookCorner.x) || (t1x < sb.x && sb.x < bookCorner.x)) return sb.x;
  return t1x;
}

void Book::UpdateBookRTLToPoint(Vector3 followLocation) { UpdateBookToPoint(followLocation, true); }

void Book::UpdateBookLTRToPoint(Vector3 followLocation) {
  UpdateBookToPoint(followLocation, false);
}

// Poses the images for one corner point. Left, and RightNext in a right-to-left flip, lie under
// the panel while the masks turn and go under them afterwards with their world pose kept;
// otherwise they would turn along.
void Book::UpdateBookToPoint(Vector3 followLocation, bool rightToLeft) {
  mode = rightToLeft ? FlipMode::RightToLeft : FlipMode::LeftToRight;
  f = followLocation;
  engine::Transform& panel = *BookPanel;
  Reparent(Shadow, RectOf(ClippingPlane));
  RectOf(Shadow).SetLocalPosition({});
  RectOf(Shadow).SetLocalRotation({});
  Reparent(Right, RectOf(ClippingPlane));
  Reparent(Left, panel);
  RectOf(Left).SetLocalRotation({});
  Reparent(rightToLeft ? RightNext : LeftNext, panel);

  c = Calc_C_Position(followLocation);
  Vector3 t1;
  float clipAngle = CalcClipAngle(c, ebr, t1);
  // A line has two directions half a turn apart, and this picks one. A corner at (20, -10) keeps
  // -116.6, which turns the masks by -26.6; at (40, -70) 108.4 becomes 288.4, which turns them by
  // 18.4.
  if (clipAngle > -90) clipAngle += 180;

  const Vector3 fold = panel.TransformPoint(t1);
  RectOf(ClippingPlane).SetPivot({1, 0.35f});
  RotateZ(ClippingPlane, clipAngle + 90);
  RectOf(ClippingPlane).SetPosition(fold);
  RectOf(Right).SetPosition(panel.TransformPoint(c));
  // Right is a child of ClippingPlane, so the mask's own turn is taken off. With c (20, -10) and
  // t1 (50, -50) the page stands at -53.1 degrees, twice the mask's turn, which leaves -26.6
  // locally.
  RotateZ(Right, std::atan2(t1.y - c.y, t1.x - c.x) * kDegrees - (clipAngle + 90));
  RotateZ(NextPageClip, clipAngle + 90);
  RectOf(NextPageClip).SetPosition(fold);
  if (rightToLeft) Reparent(RightNext, RectOf(NextPageClip));
  Reparent(Left, RectOf(ClippingPlane));
  MakeFirst(Left);
  if (rightToLeft) {
    auto& shadow = RectOf(LeftShadow);
    shadow.SetSiblingIndex(shadow.Parent() ? shadow.Parent()->ChildCount() : 0);
  }
  Reparent(Shadow, RectOf(Right));
}

void Book::DragRightPageToPoint(Vector3 point) {
  // A refused drag leaves pageDragging alone, so a release after it starts no tween.
  if (currentPage >= TotalPageCount()) return;
  pageDragging = true;
  mode = FlipMode::RightToLeft;
  f = point;
  RectOf(NextPageClip).SetPivot({0, 0.12f});
  RectOf(ClippingPlane).SetPivot({1, 0.35f});
  Show(Left, true);
  RectOf(Left).SetPivot({0, 0});
  RectOf(Left).SetPosition(RectOf(RightNext).Position());
  RectOf(Left).SetRotation({});
  MakeFirst(Left);
  Show(Right, true);
  Show(LeftShadow, true);
  RectOf(Right).SetPosition(RectOf(RightNext).Position());
  RectOf(Right).SetRotation({});
  MakeFirst(LeftNext);
  if (enableShadowEffect) Show(Shadow, true);
  UpdateBookRTLToPoint(f);
}

void Book::DragLeftPageToPoint(Vector3 point) {
  pageDragging = true;
  mode = FlipMode::LeftToRight;
  f = point;
  RectOf(NextPageClip).SetPivot({0, 0.12f});
  RectOf(ClippingPlane).SetPivot({1, 0.35f});
  Show(Right, true);
  // Right starts at the left page and Left at the right one, since the curl is anchored at the
  // right corner in this direction too.
  RectOf(Right).SetPosition(RectOf(LeftNext).Position());
  RectOf(Right).SetRotation({});
  MakeFirst(Right);
  Show(Left, true);
  Show(LeftShadow, true);
  RectOf(Left).SetPivot({0, 0});
  RectOf(Left).SetPosition(RectOf(RightNext).Position());
  RectOf(Left).SetRotation({});
  MakeFirst(RightNext);
  if (enableShadowEffect) Show(Shadow, true);
  UpdateBookLTRToPoint(f);
}

void Book::OnMouseDragRightPage() {
  if (interactable) DragRightPageToPoint(transformPoint(PointerPosition()));
}

void Book::OnMouseDragLeftPage() {
  if (interactable) DragLeftPageToPoint(transformPoint(PointerPosition()));
}

void Book::OnMouseRelease() {
  if (interactable) ReleasePage();
}

// The page goes on when the corner is nearer to the side it is heading for, or equally near to
// both; otherwise it falls back. From right to left, a corner at x 20 falls back and one at x -20
// goes on.
void Book::ReleasePage() {
  if (!pageDragging) return;
  pageDragging = false;
  const float dL = Distance2D(c, ebl), dR = Distance2D(c, ebr);
  if ((dR < dL && mode == FlipMode::RightToLeft) || (dR > dL && mode == FlipMode::LeftToRight)) {
    TweenBack();
  } else {
    TweenForward();
  }
}

void Book::TweenForward() {
  // From left to right the page started at ebl, so there ebr completes the flip.
  Tween(mode == FlipMode::RightToLeft ? ebl : ebr, base::Bind(this, &Book::Flip));
}

void Book::TweenBack() {
  Tween(mode == FlipMode::RightToLeft ? ebr : ebl, base::Bind(this, &Book::EndTweenBack));
}

// Ends a drag that didn't turn the page: neither the script function nor OnFlip is called.
// TweenBack can be called without ReleasePage, so pageDragging is cleared here too.
void Book::EndTweenBack() {
  engine::Transform& panel = *BookPanel;
  if (mode == FlipMode::RightToLeft) {
    Reparent(RightNext, panel);
    Reparent(Right, panel);
  } else {
    Reparent(LeftNext, panel);
    Reparent(Left, panel);
  }
  Show(Left, false);
  Show(Right, false);
  pageDragging = false;
}

void Book::Tween(Vector3 to, std::function<void()> onFinish) {
  TweenTo(to, kTweenTime, std::move(onFinish));
}

engine::Routine Book::TweenTo(Vector3 to, float duration, std::function<void()> onFinish) {
  currentRoutine = StartRoutine(TweenSteps(to, duration, std::move(onFinish)));
  return currentRoutine;
}

engine::Routine Book::TweenSteps(Vector3 to, float duration, std::function<void()> onFinish) {
  // In float, as 0.15 / 0.025 gives 6 steps; a NaN or negative duration gives none.
  const float ratio = duration / kTweenStep;
  const int steps = ratio >= 1 && ratio < 1e6f ? int(ratio) : 0;
  if (steps > 0) {
    // The update functions store each point in f, so adding the same displacement walks along a
    // line. From x -40 to -100 in 6 steps f goes from -50 to -90, and onFinish takes the place of
    // the sixth.
    const Vector3 displacement = (to - f) / float(steps);
    for (int i = 0; i < steps - 1; ++i) {
      if (mode == FlipMode::LeftToRight) {
        UpdateBookLTRToPoint(f + displacement);
      } else {
        UpdateBookRTLToPoint(f + displacement);
      }
      co_await engine::Seconds(kTweenStep);
    }
  }
  if (onFinish) onFinish();
}

void Book::UpdateSprites() {
  const int count = TotalPageCount();
  LeftNext->SetSprite(currentPage >= 1 && currentPage <= count ? bookPages[currentPage - 1]
                                                               : background);
  RightNext->SetSprite(currentPage >= 0 && currentPage < count ? bookPages[currentPage]
                                                               : background);
}

void Book::Flip() {
  engine::Transform& panel = *BookPanel;
  Reparent(LeftNext, panel);
  Reparent(Left, panel);
  Show(Left, false);
  Show(Right, false);
  Reparent(Right, panel);
  Reparent(RightNext, panel);
  Show(Shadow, false);
  Show(ShadowLTR, false);
  // The scripts move currentPage while the pages already lie under the panel again; OnFlip comes
  // later, so its listeners find the page number moved.
  Framework::LuaFunctionHelper::Call(_func);
  Show(LeftShadow, false);
  OnFlip.Invoke();
}

}  // namespace Game
