// A rectangle of a texture drawn as a picture: its border keeps its size when a sliced image
// stretches. A sprite atlas is many sprites in one texture, so that they draw in one call.
#pragma once

#include "platform/engine/render/texture.h"

namespace engine {

class Sprite : public Asset {
 public:
  // `rect` in texture pixels; `pivot` in fractions of it; `border` in pixels (left, bottom,
  // right, top). Throws when the rectangle leaves the texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        Vector4 border = {});

  const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
  Rect GetRect() const { return _rect; }
  Vector2 Pivot() const { return _pivot; }
  Vector4 Border() const { return _border; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // (u0, v0, u1, v1) of the whole rectangle and of the part inside the border.
  Vector4 OuterUV() const;
  Vector4 InnerUV() const;

  static void Describe(Registry& types);

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot;
  Vector4 _border;
  float _pixelsPerUnit = 100;
};

// From a JSON file: {"texture": {"asset": "UI/Atlas.png"}, "sprites": [{"name": "Button",
// "rect": [x, y, w, h], "border": [l, b, r, t], "pivot": [x, y]}]}.
class SpriteAtlas : public Asset {
 public:
  static std::shared_ptr<SpriteAtlas> Read(const Value& json, const std::string& name);

  const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
  std::shared_ptr<Sprite> Add(const std::string& name, Rect rect, Vector4 border = {},
                              Vector2 pivot = {0.5f, 0.5f});
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;  // null when absent
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return _sprites; }
  int SpriteCount() const { return int(_sprites.size()); }

  static void Describe(Registry& types);

 private:
  std::shared_ptr<Texture2D> _texture;
  std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace engine
