// A sprite drawn into the layout rectangle: whole and stretched (simple), or with its border kept
// at its size while the middle stretches (sliced). RawImage draws a rectangle of a texture.
#pragma once

#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1 };

class Image : public Graphic {
 public:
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
  // Border pixels per layout unit are the sprite's pixels per unit over 100, times this.
  float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);

  std::shared_ptr<Texture2D> MainTexture() const override;
  // The sprite's size in layout units; nothing without a sprite.
  void SetNativeSize() override;
  bool HasBorder() const;

  static void Describe(Registry& types);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void Simple(VertexHelper& mesh, const Sprite* sprite) const;
  void Sliced(VertexHelper& mesh, const Sprite& sprite) const;
  float PixelsPerUnit() const;

  std::shared_ptr<Sprite> _sprite, _override;
  ImageType _type = ImageType::Simple;
  bool _preserveAspect = false, _fillCenter = true;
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
