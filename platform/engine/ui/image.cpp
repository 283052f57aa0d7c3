#include "platform/engine/ui/image.h"

#include <algorithm>

namespace engine {
namespace {

// Bottom-left, top-left, top-right, bottom-right.
void Quad(VertexHelper& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
          Color32 color) {
  const int first = mesh.CurrentVertCount();
  mesh.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
  mesh.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
  mesh.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
  mesh.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == _sprite) return;
  const bool newTexture = !sprite || !_sprite || sprite->GetTexture() != _sprite->GetTexture();
  _sprite = std::move(sprite);
  newTexture ? SetMaterialDirty() : SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  _override = std::move(sprite);
  SetMaterialDirty();
}

void Image::SetImageType(ImageType type) {
  _type = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  _preserveAspect = preserve;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
  _fillCenter = fill;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
  SetVerticesDirty();
}

std::shared_ptr<Texture2D> Image::MainTexture() const {
  const auto sprite = ActiveSprite();
  return sprite ? sprite->GetTexture() : nullptr;
}

float Image::PixelsPerUnit() const {
  const auto sprite = ActiveSprite();
  return (sprite ? sprite->PixelsPerUnit() / 100 : 1) * _pixelsPerUnitMultiplier;
}

bool Image::HasBorder() const {
  const auto sprite = ActiveSprite();
  const Vector4 b = sprite ? sprite->Border() : Vector4{};
  return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
  const auto sprite = ActiveSprite();
  if (!sprite) return;
  const Vector2 size = sprite->GetRect().Size() / (sprite->PixelsPerUnit() / 100);
  RectTransform& rect = GetRectTransform();
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
  SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const auto sprite = ActiveSprite();
  if (sprite && _type == ImageType::Sliced && HasBorder()) return Sliced(mesh, *sprite);
  Simple(mesh, sprite.get());
}

void Image::Simple(VertexHelper& mesh, const Sprite* sprite) const {
  Rect r = DrawingRect();
  if (sprite && _preserveAspect && sprite->GetRect().height > 0 && r.height > 0) {
    // Shrinks the longer side around the pivot.
    const float aspect = sprite->GetRect().width / sprite->GetRect().height;
    const Vector2 pivot = GetRectTransform().Pivot();
    if (r.width / r.height > aspect) {
      const float width = r.height * aspect;
      r.x += (r.width - width) * pivot.x;
      r.width = width;
    } else {
      const float height = r.width / aspect;
      r.y += (r.height - height) * pivot.y;
      r.height = height;
    }
  }
  const Vector4 uv = sprite ? sprite->OuterUV() : Vector4{0, 0, 1, 1};
  Quad(mesh, r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, VertexColor());
}

void Image::Sliced(VertexHelper& mesh, const Sprite& sprite) const {
  const Rect r = DrawingRect();
  Vector4 border = sprite.Border() / PixelsPerUnit();  // left, bottom, right, top
  // Borders wider than the rectangle shrink in proportion, so that they meet.
  const float across = border.x + border.z, up = border.y + border.w;
  if (across > r.width && across > 0) {
    border.x *= r.width / across;
    border.z *= r.width / across;
  }
  if (up > r.height && up > 0) {
    border.y *= r.height / up;
    border.w *= r.height / up;
  }
  const Vector4 outer = sprite.OuterUV(), inner = sprite.InnerUV();
  const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 color = VertexColor();
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (column == 1 && row == 1 && !_fillCenter) continue;
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      Quad(mesh, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
           {us[column + 1], vs[row + 1]}, color);
    }
  }
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  SetMaterialDirty();
}

void RawImage::SetUVRect(Rect uv) {
  _uvRect = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!_texture) return;
  RectTransform& rect = GetRectTransform();
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta({_texture->Width() * _uvRect.width, _texture->Height() * _uvRect.height});
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  const Rect r = DrawingRect();
  Quad(mesh, r.Min(), r.Max(), _uvRect.Min(), _uvRect.Max(), VertexColor());
}

}  // namespace engine
