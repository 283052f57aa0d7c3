// A sprite for UI content: one whose object has a layout rectangle. It adds chainable layout
// operations on that rectangle and quick access to the object's text, image, button, canvas group
// and GIF player. Built on an object with a plain transform it has no rectangle, and the layout
// operations fail; its other operations still work.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kq/ulib/display/sprite3d.h"
#include "kq/ulib/layout/rect_transform_extends.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace kq::ulib {

class ComGIF;

class Sprite2D : public Sprite3D {
 public:
  explicit Sprite2D(const base::Ref<engine::SceneObject>& object, bool isIndexHosting = true);
  explicit Sprite2D(const base::Ref<engine::RectTransform>& rectTransform,
                    bool isIndexHosting = true);
  // A new object with a layout rectangle; without a name "Sprite2D<n>", n counting from 0.
  explicit Sprite2D(const std::optional<std::string>& name, bool isIndexHosting = true);
  explicit Sprite2D(bool isIndexHosting = true);

  const base::Ref<engine::RectTransform>& RectTransform() const { return _rectTransform; }

  void OnDestroy() override;

  // Each property's getters and setters per component and the setter of both.
#define KQ_SPRITE2D_PAIR(Name)                                                                \
  float Get##Name##X() const { return Get(RectTransformExtends::Property::Name, 0); }         \
  float Get##Name##Y() const { return Get(RectTransformExtends::Property::Name, 1); }         \
  Sprite2D& Set##Name##X(float x) { return Set(RectTransformExtends::Property::Name, 0, x); } \
  Sprite2D& Set##Name##Y(float y) { return Set(RectTransformExtends::Property::Name, 1, y); } \
  Sprite2D& Set##Name(float x, float y) { return Set(RectTransformExtends::Property::Name, x, y); }
  KQ_SPRITE2D_PAIR(Pivot)
  KQ_SPRITE2D_PAIR(AnchorMin)
  KQ_SPRITE2D_PAIR(AnchorMax)
  KQ_SPRITE2D_PAIR(OffsetMin)
  KQ_SPRITE2D_PAIR(OffsetMax)
  KQ_SPRITE2D_PAIR(Anchored)
#undef KQ_SPRITE2D_PAIR

  float GetWidth() const;
  Sprite2D& SetWidth(float width);
  Sprite2D& SetWidthLeft(float width, float paddingLeftFixed);
  Sprite2D& SetWidthRight(float width, float paddingRightFixed);
  float GetHeight() const;
  Sprite2D& SetHeight(float height);
  Sprite2D& SetHeightTop(float height, float paddingTopFixed);
  Sprite2D& SetHeightBottom(float height, float paddingBottomFixed);
  Sprite2D& SetSize(float width, float height);

  Sprite2D& AnchorTopLeft(float paddingLeftFixed, float paddingTopFixed, float paddingLeftPercent,
                          float paddingTopPercent);
  Sprite2D& AnchorTopCenter(float offsetXFixed, float paddingTopFixed, float offsetXPercent,
                            float paddingTopPercent);
  Sprite2D& AnchorTopRight(float paddingRightFixed, float paddingTopFixed,
                           float paddingRightPercent, float paddingTopPercent);
  Sprite2D& AnchorMiddleLeft(float paddingLeftFixed, float offsetYFixed, float paddingLeftPercent,
                             float offsetYPercent);
  Sprite2D& AnchorMiddleCenter(float offsetXFixed, float offsetYFixed, float offsetXPercent,
                               float offsetYPercent);
  Sprite2D& AnchorMiddleRight(float paddingRightFixed, float offsetYFixed,
                              float paddingRightPercent, float offsetYPercent);
  Sprite2D& AnchorBottomLeft(float paddingLeftFixed, float paddingBottomFixed,
                             float paddingLeftPercent, float paddingBottomPercent);
  Sprite2D& AnchorBottomCenter(float offsetXFixed, float paddingBottomFixed, float offsetXPercent,
                               float paddingBottomPercent);
  Sprite2D& AnchorBottomRight(float paddingRightFixed, float paddingBottomFixed,
                              float paddingRightPercent, float paddingBottomPercent);
  Sprite2D& StretchHorizontal(float paddingLeftFixed, float paddingRightFixed,
                              float paddingLeftPercent, float paddingRightPercent);
  Sprite2D& StretchVertical(float paddingTopFixed, float paddingBottomFixed,
                            float paddingTopPercent, float paddingBottomPercent);
  Sprite2D& StretchBoth(float paddingLeftFixed, float paddingRightFixed, float paddingTopFixed,
                        float paddingBottomFixed, float paddingLeftPercent,
                        float paddingRightPercent, float paddingTopPercent,
                        float paddingBottomPercent);

  base::Rect GetRect() const;
  Bounds GetWorldBounds() const;
  Bounds GetScreenBounds() const;
  base::Ref<engine::Canvas> GetCanvas() const;
  base::Ref<engine::Camera> GetCamera() const;
  base::Vector3 ScreenToWorld(float screenX, float screenY) const;
  base::Vector2 ScreenToLocal(float screenX, float screenY) const;
  base::Vector3 LocalToWorld(float localX, float localY) const;
  base::Vector2 LocalToScreen(float localX, float localY) const;
  // A point in the rectangle's own coordinates: lower edges inside, upper edges outside.
  bool Contains(base::Vector2 point) const;

  // The object's component; a missing one is added when `autoAdd` is set, else null.
  base::Ref<engine::Text> GetText(bool autoAdd = false);
  base::Ref<engine::Image> GetImage(bool autoAdd = false);
  base::Ref<engine::Button> GetButton(bool autoAdd = false);
  base::Ref<engine::CanvasGroup> GetCanvasGroup(bool autoAdd = false);
  base::Ref<ComGIF> GetGIF(bool autoAdd = false);
  // These add the text or image component when it is missing.
  std::string GetTxt();
  Sprite2D& SetTxt(const std::string& value);
  std::shared_ptr<engine::Sprite> GetSprite();
  // Also sizes the image to the picture.
  Sprite2D& SetSprite(std::shared_ptr<engine::Sprite> picture);

 private:
  engine::RectTransform& Rect() const;
  float Get(RectTransformExtends::Property property, int axis) const;
  Sprite2D& Set(RectTransformExtends::Property property, int axis, float value);
  Sprite2D& Set(RectTransformExtends::Property property, float x, float y);
  Sprite2D& Anchor(RectTransformExtends::Side x, RectTransformExtends::Side y, float xFixed,
                   float yFixed, float xPercent, float yPercent);

  base::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace kq::ulib
