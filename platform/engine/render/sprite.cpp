/*
 * Builds sprites as checked rectangles of a texture and reads whole atlases of them from JSON.
 * SpriteAtlas::Read resolves the texture first, then passes each entry through Numbers and Add to
 * Sprite::Create, so atlas sprites meet the same bounds check as single ones. Any malformed entry
 * throws, and no partly filled atlas is returned.
 */
#include "platform/engine/render/sprite.h"

#include "platform/engine/assets/asset_types.h"

namespace engine {
namespace {

// Empty means the key is absent, which lets the caller choose a default. A value that is no list,
// or a list with the wrong count of numbers, throws: [0, 0, "a", 8] yields three and fails for a
// rect.
std::vector<float> Numbers(const Map& entry, const char* key, size_t count,
                           const std::string& where) {
  const Value* found = entry.Find(key);
  if (!found) return {};
  std::vector<float> numbers;
  if (found->Is(Kind::List)) {
    for (const Value& each : found->AsList()) {
      if (each.IsNumber()) numbers.push_back(each.As<float>());
    }
  }
  if (numbers.size() != count) {
    throw TypeError(where + ": '" + key + "' is a list of " + std::to_string(count) + " numbers");
  }
  return numbers;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) throw ArgumentError("a sprite needs a texture");
  // Touching the far edge is allowed: x 96 with width 32 fits a texture 128 wide.
  if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
      rect.x + rect.width > static_cast<float>(texture->Width()) ||
      rect.y + rect.height > static_cast<float>(texture->Height())) {
    throw ArgumentError("the sprite's rectangle leaves the texture '" + texture->name + "'");
  }
  auto sprite = std::make_shared<Sprite>();
  // Taken before the next line moves the texture pointer away.
  sprite->name = texture->name;
  sprite->_texture = std::move(texture);
  sprite->_rect = rect;
  sprite->_pivot = pivot;
  sprite->_border = border;
  // Zero or a negative scale falls back to 100.
  sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

Vector4 Sprite::OuterUV() const {
  // Treats a zero-sized texture as one pixel, so that the divisions stay finite.
  const float w = float(std::max(_texture->Width(), 1)), h = float(std::max(_texture->Height(), 1));
  return {_rect.x / w, _rect.y / h, (_rect.x + _rect.width) / w, (_rect.y + _rect.height) / h};
}

// Each border side moves its edge inwards. For the rect (32, 0, 64, 32) with borders of 8 in a 128
// by 64 texture: (40/128, 8/64, 88/128, 24/64), or (0.3125, 0.125, 0.6875, 0.375).
Vector4 Sprite::InnerUV() const {
  const float w = float(std::max(_texture->Width(), 1)), h = float(std::max(_texture->Height(), 1));
  return {(_rect.x + _border.x) / w, (_rect.y + _border.y) / h,
          (_rect.x + _rect.width - _border.z) / w, (_rect.y + _rect.height - _border.w) / h};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const Value& json, const std::string& name) {
  if (!json.Is(Kind::Map)) throw TypeError(name + ": an atlas is a JSON object");
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = name;
  const Map& fields = json.AsMap();
  if (const Value* texture = fields.Find("texture")) {
    // Takes both {"asset": "path"} and the bare path as text.
    const Value* path = texture->Is(Kind::Map) ? texture->AsMap().Find("asset") : texture;
    if (!path || !path->Is(Kind::Text)) throw TypeError(name + ": 'texture' names an asset");
    atlas->_texture = ResolveAssetReference(path->AsString(), ClassOf<Texture2D>())
                          .As<std::shared_ptr<Texture2D>>();
  }
  // Also catches a file without the field; Add below needs the texture for its bounds check.
  if (!atlas->_texture) throw Error(name + ": the atlas has no texture");
  const Value* sprites = fields.Find("sprites");
  if (sprites && !sprites->Is(Kind::List)) throw TypeError(name + ": 'sprites' is a list");
  for (const Value& each : sprites ? sprites->AsList() : List{}) {
    if (!each.Is(Kind::Map)) throw TypeError(name + ": a sprite is a JSON object");
    const Map& entry = each.AsMap();
    const Value* spriteName = entry.Find("name");
    if (!spriteName || !spriteName->Is(Kind::Text)) throw TypeError(name + ": a sprite is named");
    const std::string where = name + ", sprite '" + spriteName->AsString() + "'";
    const auto rect = Numbers(entry, "rect", 4, where);
    // A wrong count has thrown already, so empty can only mean absent. Border and pivot have
    // defaults, the rectangle has none.
    if (rect.empty()) throw TypeError(where + ": 'rect' is missing");
    const auto border = Numbers(entry, "border", 4, where);
    const auto pivot = Numbers(entry, "pivot", 2, where);
    atlas->Add(spriteName->AsString(), {rect[0], rect[1], rect[2], rect[3]},
               border.empty() ? Vector4{} : Vector4{border[0], border[1], border[2], border[3]},
               pivot.empty() ? Vector2{0.5f, 0.5f} : Vector2{pivot[0], pivot[1]});
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& name, Rect rect, Vector4 border,
                                         Vector2 pivot) {
  // Throws before the list changes when the rectangle does not fit, or when no texture is set.
  auto sprite = Sprite::Create(_texture, rect, pivot, 100, border);
  sprite->name = name;
  _sprites.push_back(sprite);
  return sprite;
}

// Searches in the order added, so the first of two sprites with the same name is found.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  for (const auto& sprite : _sprites) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

}  // namespace engine
