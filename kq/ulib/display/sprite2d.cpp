/*
 * Turns layout calls on a sprite into reads and writes of its object's layout rectangle, and hands
 * out the UI components on that object. Layout goes through Rect(), which fails without a
 * rectangle, and on to the static helpers behind the short name X; component access goes through
 * RequireObject() and needs only the object. The constructors end in the one that takes an object,
 * where the rectangle is looked up once and kept until OnDestroy drops it. Setters return the
 * sprite, so that calls chain.
 */
#include "kq/ulib/display/sprite2d.h"

#include "kq/ulib/extends/game_object_extends.h"
#include "kq/ulib/gif/com_gif.h"
#include "platform/base/system/global.h"

namespace kq::ulib {
namespace {

using X = RectTransformExtends;

// Kept through base::Global under its own type, so these numbers run apart from those of plain
// sprites.
struct Sprite2DCounters {
  int seed = 0;
};

// The rectangle is added before a sprite is built on the object, since the constructors read the
// object's transform once and keep it.
base::Ref<engine::SceneObject> NewObject(const std::optional<std::string>& name) {
  // Only an unnamed object uses up a number: from a fresh counter, unnamed, named, unnamed gives
  // Sprite2D0, the given name and Sprite2D1.
  auto object = engine::SceneObject::Create(
      name ? *name : "Sprite2D" + std::to_string(base::Global<Sprite2DCounters>().seed++));
  object->AddComponent<engine::RectTransform>();
  return object;
}

}  // namespace

// A null object is accepted and leaves the sprite without object or rectangle; the first layout or
// component call then fails, not the construction.
Sprite2D::Sprite2D(const base::Ref<engine::SceneObject>& object, bool isIndexHosting)
    : Sprite3D(object, isIndexHosting) {
  if (object) _rectTransform = GameObjectExtends::GetRectTransform(*object);
}

Sprite2D::Sprite2D(const base::Ref<engine::RectTransform>& rectTransform, bool isIndexHosting)
    : Sprite2D(rectTransform ? base::Ref<engine::SceneObject>(&rectTransform->Owner()) : nullptr,
               isIndexHosting) {}

Sprite2D::Sprite2D(const std::optional<std::string>& name, bool isIndexHosting)
    : Sprite2D(NewObject(name), isIndexHosting) {}

Sprite2D::Sprite2D(bool isIndexHosting) : Sprite2D(std::optional<std::string>(), isIndexHosting) {}

// Runs from Destroy while the object still exists. The base goes first and stops the bound timers
// and tweens while the layout can still be used; once the rectangle is dropped, layout calls
// throw, even while the children are still being destroyed.
void Sprite2D::OnDestroy() {
  Sprite3D::OnDestroy();
  _rectTransform = nullptr;
}

// Throws the platform's null-reference error without a rectangle.
engine::RectTransform& Sprite2D::Rect() const { return *_rectTransform; }

float Sprite2D::Get(X::Property property, int axis) const {
  const base::Vector2 value = X::Read(Rect(), property);
  return axis == 0 ? value.x : value.y;
}

// The helpers write a property as a pair, so the other component is read first and written back.
// With an anchored position of (10, 20), SetAnchoredY(5) writes (10, 5).
Sprite2D& Sprite2D::Set(X::Property property, int axis, float value) {
  base::Vector2 both = X::Read(Rect(), property);
  (axis == 0 ? both.x : both.y) = value;
  X::Write(Rect(), property, both);
  return *this;
}

Sprite2D& Sprite2D::Set(X::Property property, float x, float y) {
  X::Write(Rect(), property, {x, y});
  return *this;
}

float Sprite2D::GetWidth() const { return X::GetWidth(Rect()); }
float Sprite2D::GetHeight() const { return X::GetHeight(Rect()); }

Sprite2D& Sprite2D::SetWidth(float width) {
  X::SetWidth(Rect(), width);
  return *this;
}
Sprite2D& Sprite2D::SetWidthLeft(float width, float paddingLeftFixed) {
  X::SetWidthLeft(Rect(), width, paddingLeftFixed);
  return *this;
}
Sprite2D& Sprite2D::SetWidthRight(float width, float paddingRightFixed) {
  X::SetWidthRight(Rect(), width, paddingRightFixed);
  return *this;
}
Sprite2D& Sprite2D::SetHeight(float height) {
  X::SetHeight(Rect(), height);
  return *this;
}
Sprite2D& Sprite2D::SetHeightTop(float height, float paddingTopFixed) {
  X::SetHeightTop(Rect(), height, paddingTopFixed);
  return *this;
}
Sprite2D& Sprite2D::SetHeightBottom(float height, float paddingBottomFixed) {
  X::SetHeightBottom(Rect(), height, paddingBottomFixed);
  return *this;
}
Sprite2D& Sprite2D::SetSize(float width, float height) {
  X::SetSize(Rect(), width, height);
  return *this;
}

// Common end of the nine anchor methods. Each axis gets its own side, fixed amount and percentage;
// the amounts are offsets for Middle and paddings from the edge for Low and High.
// AnchorTopRight(8, 4, 0, 0) passes {High, 8, 0} for x and {High, 4, 0} for y.
Sprite2D& Sprite2D::Anchor(X::Side x, X::Side y, float xFixed, float yFixed, float xPercent,
                           float yPercent) {
  X::Anchor(Rect(), X::AxisAnchor{x, xFixed, xPercent}, X::AxisAnchor{y, yFixed, yPercent});
  return *this;
}

// x: Min left, Max right; y: Min bottom, Max top.
Sprite2D& Sprite2D::AnchorTopLeft(float paddingLeftFixed, float paddingTopFixed,
                                  float paddingLeftPercent, float paddingTopPercent) {
  // The method name gives the vertical side first, the call the horizontal one: "Left" is Low for
  // x, "Top" is High for y.
  return Anchor(X::Side::Low, X::Side::High, paddingLeftFixed, paddingTopFixed, paddingLeftPercent,
                paddingTopPercent);
}
Sprite2D& Sprite2D::AnchorTopCenter(float offsetXFixed, float paddingTopFixed, float offsetXPercent,
                                    float paddingTopPercent) {
  return Anchor(X::Side::Middle, X::Side::High, offsetXFixed, paddingTopFixed, offsetXPercent,
                paddingTopPercent);
}
Sprite2D& Sprite2D::AnchorTopRight(float paddingRightFixed, float paddingTopFixed,
                                   float paddingRightPercent, float paddingTopPercent) {
  return Anchor(X::Side::High, X::Side::High, paddingRightFixed, paddingTopFixed,
                paddingRightPercent, paddingTopPercent);
}
Sprite2D& Sprite2D::AnchorMiddleLeft(float paddingLeftFixed, float offsetYFixed,
                                     float paddingLeftPercent, float offsetYPercent) {
  return Anchor(X::Side::Low, X::Side::Middle, paddingLeftFixed, offsetYFixed, paddingLeftPercent,
                offsetYPercent);
}
Sprite2D& Sprite2D::AnchorMiddleCenter(float offsetXFixed, float offsetYFixed, float offsetXPercent,
                                       float offsetYPercent) {
  return Anchor(X::Side::Middle, X::Side::Middle, offsetXFixed, offsetYFixed, offsetXPercent,
                offsetYPercent);
}
Sprite2D& Sprite2D::AnchorMiddleRight(float paddingRightFixed, float offsetYFixed,
                                      float paddingRightPercent, float offsetYPercent) {
  return Anchor(X::Side::High, X::Side::Middle, paddingRightFixed, offsetYFixed,
                paddingRightPercent, offsetYPercent);
}
Sprite2D& Sprite2D::AnchorBottomLeft(float paddingLeftFixed, float paddingBottomFixed,
                                     float paddingLeftPercent, float paddingBottomPercent) {
  return Anchor(X::Side::Low, X::Side::Low, paddingLeftFixed, paddingBottomFixed,
                paddingLeftPercent, paddingBottomPercent);
}
Sprite2D& Sprite2D::AnchorBottomCenter(float offsetXFixed, float paddingBottomFixed,
                                       float offsetXPercent, float paddingBottomPercent) {
  return Anchor(X::Side::Middle, X::Side::Low, offsetXFixed, paddingBottomFixed, offsetXPercent,
                paddingBottomPercent);
}
Sprite2D& Sprite2D::AnchorBottomRight(float paddingRightFixed, float paddingBottomFixed,
                                      float paddingRightPercent, float paddingBottomPercent) {
  return Anchor(X::Side::High, X::Side::Low, paddingRightFixed, paddingBottomFixed,
                paddingRightPercent, paddingBottomPercent);
}

Sprite2D& Sprite2D::StretchHorizontal(float paddingLeftFixed, float paddingRightFixed,
                                      float paddingLeftPercent, float paddingRightPercent) {
  X::StretchHorizontal(Rect(), paddingLeftFixed, paddingRightFixed, paddingLeftPercent,
                       paddingRightPercent);
  return *this;
}
Sprite2D& Sprite2D::StretchVertical(float paddingTopFixed, float paddingBottomFixed,
                                    float paddingTopPercent, float paddingBottomPercent) {
  X::StretchVertical(Rect(), paddingTopFixed, paddingBottomFixed, paddingTopPercent,
                     paddingBottomPercent);
  return *this;
}
Sprite2D& Sprite2D::StretchBoth(float paddingLeftFixed, float paddingRightFixed,
                                float paddingTopFixed, float paddingBottomFixed,
                                float paddingLeftPercent, float paddingRightPercent,
                                float paddingTopPercent, float paddingBottomPercent) {
  // Horizontal pair first, then vertical, and fixed amounts before percentages; all are floats, so
  // the compiler does not catch two that are swapped.
  X::StretchBoth(Rect(), paddingLeftFixed, paddingRightFixed, paddingTopFixed, paddingBottomFixed,
                 paddingLeftPercent, paddingRightPercent, paddingTopPercent, paddingBottomPercent);
  return *this;
}

base::Rect Sprite2D::GetRect() const { return X::GetRect(Rect()); }
Bounds Sprite2D::GetWorldBounds() const { return X::GetWorldBounds(Rect()); }
Bounds Sprite2D::GetScreenBounds() const { return X::GetScreenBounds(Rect()); }
base::Ref<engine::Canvas> Sprite2D::GetCanvas() const { return X::GetCanvas(Rect()); }
base::Ref<engine::Camera> Sprite2D::GetCamera() const { return X::GetCamera(Rect()); }

base::Vector3 Sprite2D::ScreenToWorld(float screenX, float screenY) const {
  return X::ScreenToWorld(Rect(), screenX, screenY);
}
base::Vector2 Sprite2D::ScreenToLocal(float screenX, float screenY) const {
  return X::ScreenToLocal(Rect(), screenX, screenY);
}
base::Vector3 Sprite2D::LocalToWorld(float localX, float localY) const {
  return X::LocalToWorld(Rect(), localX, localY);
}
base::Vector2 Sprite2D::LocalToScreen(float localX, float localY) const {
  return X::LocalToScreen(Rect(), localX, localY);
}

// A screen position has to go through ScreenToLocal first. With a rectangle from (-50, -20) to
// (50, 20), the point (-50, 0) is inside and (50, 0) is not.
bool Sprite2D::Contains(base::Vector2 point) const { return GetRect().Contains(point); }

// Works without a rectangle too. With the default argument the result may be null and must be
// tested before use; the same holds for the four getters below.
base::Ref<engine::Text> Sprite2D::GetText(bool autoAdd) {
  return GameObjectExtends::Get<engine::Text>(RequireObject(), autoAdd);
}
base::Ref<engine::Image> Sprite2D::GetImage(bool autoAdd) {
  return GameObjectExtends::Get<engine::Image>(RequireObject(), autoAdd);
}
base::Ref<engine::Button> Sprite2D::GetButton(bool autoAdd) {
  return GameObjectExtends::Get<engine::Button>(RequireObject(), autoAdd);
}
base::Ref<engine::CanvasGroup> Sprite2D::GetCanvasGroup(bool autoAdd) {
  return GameObjectExtends::Get<engine::CanvasGroup>(RequireObject(), autoAdd);
}
base::Ref<ComGIF> Sprite2D::GetGIF(bool autoAdd) {
  return GameObjectExtends::Get<ComGIF>(RequireObject(), autoAdd);
}

// Not a plain read: asking a sprite for its text gives its object a text component if it had none.
std::string Sprite2D::GetTxt() { return GetText(true)->GetText(); }

Sprite2D& Sprite2D::SetTxt(const std::string& value) {
  GetText(true)->SetText(value);
  return *this;
}

std::shared_ptr<engine::Sprite> Sprite2D::GetSprite() { return GetImage(true)->GetSprite(); }

// The picture is set before the size is taken, because the native size is that of the picture the
// image holds. Each call sizes the image again, so a size of one's own has to be set after this,
// not before.
Sprite2D& Sprite2D::SetSprite(std::shared_ptr<engine::Sprite> picture) {
  const auto image = GetImage(true);
  image->SetSprite(std::move(picture));
  image->SetNativeSize();
  return *this;
}

}  // namespace kq::ulib
