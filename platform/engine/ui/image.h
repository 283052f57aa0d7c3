// A sprite drawn into the layout rectangle: whole and stretched (simple); with its border kept at
// its size while the middle stretches (sliced); repeated at its own size, inside its border when it
// has one (tiled); or only a part of it, cut straight or around a centre (filled). RawImage draws a
// rectangle of a texture.
#pragma once

#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// To the layout it asks for its sprite's size.
class Image : public Graphic, public LayoutSource, public ICanvasRaycastFilter {
 public:
  // Pointer rays pass through where its sprite's alpha is below this (0 to 1); 0 takes them all.
  float alphaHitTestMinimumThreshold = 0;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

  std::shared_ptr<Sprite> GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Drawn in place of the sprite while it is set.
  std::shared_ptr<Sprite> GetOverrideSprite() const { return _override; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  std::shared_ptr<Sprite> ActiveSprite() const { return _override ? _override : _sprite; }

  ImageType GetImageType() const { return _type; }
  void SetImageType(ImageType type);
  bool GetPreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);
  bool GetFillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill);
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  // Where the fill starts. Horizontal: left 0, right 1. Vertical: bottom 0, top 1. A quarter turn:
  // the corner bottom-left 0, top-left 1, top-right 2, bottom-right 3. A half turn: the middle of
  // the edge bottom 0, left 1, top 2, right 3. A whole turn: from the centre towards bottom 0,
  // right 1, top 2, left 3.
  int GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  float GetFillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool GetFillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise);
  // Border pixels per layout unit are the sprite's pixels per unit over 100, times this.
  float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);

  std::shared_ptr<Texture2D> MainTexture() const override;
  // The sprite's size in layout units; nothing without a sprite.
  void SetNativeSize() override;
  bool HasBorder() const;

  float MinWidth() const override { return 0; }
  float PreferredWidth() const override { return NativeSize().x; }
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override { return NativeSize().y; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

  static void Describe(Registry& types);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // In layout units; none without a sprite.
  Vector2 NativeSize() const;
  void SetLayoutDirty();
  Rect AspectRect(const Sprite* sprite) const;
  void Simple(VertexHelper& mesh, const Sprite* sprite) const;
  void Sliced(VertexHelper& mesh, const Sprite& sprite, bool tiledCenter) const;
  void Tiled(VertexHelper& mesh, const Sprite& sprite) const;
  void Filled(VertexHelper& mesh, const Sprite* sprite) const;
  float PixelsPerUnit() const;
  // The sprite's pixel under a point of its rectangle, along one axis.
  float SpritePixel(float along, float size, float spriteSize, float borderLow,
                    float borderHigh) const;

  std::shared_ptr<Sprite> _sprite, _override;
  ImageType _type = ImageType::Simple;
  bool _preserveAspect = false, _fillCenter = true, _fillClockwise = true;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1;
  float _pixelsPerUnitMultiplier = 1;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  // In fractions of the texture.
  Rect GetUVRect() const { return _uvRect; }
  void SetUVRect(Rect uv);

  std::shared_ptr<Texture2D> MainTexture() const override { return _texture; }
  void SetNativeSize() override;

  static void Describe(Registry& types);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
