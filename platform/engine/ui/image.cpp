/*
 * Turns sprites and textures into quads and fans of vertices, and tells whether a screen point
 * hits a solid enough pixel. Setters store a value and mark vertices, material or layout dirty;
 * the mesh is built when OnPopulateMesh picks a drawing method by type, sprite and border. Those
 * methods work out a rectangle and texture coordinates for the helpers at the top, which append to
 * the mesh. IsRaycastLocationValid goes the other way, from a point to a sprite pixel, so a change
 * to a type's layout concerns SpritePixel too. Four-part vectors run x left, y bottom, z right, w
 * top.
 */
#include "platform/engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bottom-left, top-left, top-right, bottom-right.
void Quad(VertexHelper& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
          Color32 color) {
  // Indices count from the vertices already in the mesh, so several quads can be appended one
  // after another.
  const int first = mesh.CurrentVertCount();
  mesh.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
  mesh.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
  mesh.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
  mesh.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first);
}

// Copies of the texture rectangle `uv`, each `tile` large, across `area`; the last ones are cut.
void TiledCenter(VertexHelper& mesh, const Rect& area, Vector2 tile, Vector4 uv, Color32 color) {
  constexpr float kMostTiles = 10000;
  // A step of zero or less would never carry the loops below across the area, and it is also a
  // divisor.
  if (tile.x <= 0 || tile.y <= 0) return;
  const float count = std::ceil(area.width / tile.x) * std::ceil(area.height / tile.y);
  // Keeps the vertex count bounded by enlarging the tiles: 40000 copies are four times the limit,
  // so each side doubles and about 10000 remain.
  if (count > kMostTiles) tile = tile * std::sqrt(count / kMostTiles);
  for (float y = area.y; y < area.y + area.height; y += tile.y) {
    const float top = std::min(y + tile.y, area.y + area.height);
    for (float x = area.x; x < area.x + area.width; x += tile.x) {
      const float right = std::min(x + tile.x, area.x + area.width);
      // A cut tile takes the same share of the texture as of its size, so it is not squeezed. With
      // tiles 40 wide over 100, the third spans 80 to 100 and ends halfway through the u range.
      const Vector2 uvMax{uv.x + (uv.z - uv.x) * (right - x) / tile.x,
                          uv.y + (uv.w - uv.y) * (top - y) / tile.y};
      Quad(mesh, {x, y}, {right, top}, {uv.x, uv.y}, uvMax, color);
    }
  }
}

// Positions in `area` carry texture coordinates in `uv` (u0, v0, u1, v1) in proportion.
Vector2 UVAt(Vector2 point, const Rect& area, Vector4 uv) {
  // A rectangle without width or height would divide by zero; its points take the low edge of the
  // texture range instead.
  const float fx = area.width != 0 ? (point.x - area.x) / area.width : 0;
  const float fy = area.height != 0 ? (point.y - area.y) / area.height : 0;
  return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

constexpr float kDegrees = 3.14159265f / 180;

// Where the ray from `centre` at `degrees` leaves the rectangle.
Vector2 Exit(Vector2 centre, float degrees, const Rect& area) {
  float dx = std::cos(degrees * kDegrees), dy = std::sin(degrees * kDegrees);
  // In floats the cosine of 90 degrees is a tiny negative number, not zero. With the centre on the
  // left edge, that would count as heading left and give a distance of 0, ending the ray where it
  // starts.
  if (std::abs(dx) < 1e-6f) dx = 0;
  if (std::abs(dy) < 1e-6f) dy = 0;
  float t = INFINITY;
  // Each test gives the distance to a side the ray is heading for; the smallest is the side it
  // meets first.
  if (dx > 0) t = std::min(t, (area.x + area.width - centre.x) / dx);
  if (dx < 0) t = std::min(t, (area.x - centre.x) / dx);
  if (dy > 0) t = std::min(t, (area.y + area.height - centre.y) / dy);
  if (dy < 0) t = std::min(t, (area.y - centre.y) / dy);
  return std::isfinite(t) ? centre + Vector2{dx, dy} * t : centre;
}

// The part of the rectangle swept from `start` through `sweep` degrees about `centre`, as a fan.
void Sector(VertexHelper& mesh, const Rect& area, Vector4 uv, Vector2 centre, float start,
            float sweep, bool clockwise, Color32 color) {
  if (sweep <= 0) return;
  const float direction = clockwise ? -1.f : 1.f;
  // Points of the outline, each with the degrees turned since `start`. Both ends come from Exit,
  // and the corners passed on the way go between them, since a straight line between the ends
  // would cut those corners off.
  std::vector<std::pair<float, Vector2>> rim{{0.f, Exit(centre, start, area)}};
  for (Vector2 corner : {area.Min(), Vector2{area.x, area.y + area.height}, area.Max(),
                         Vector2{area.x + area.width, area.y}}) {
    const Vector2 offset = corner - centre;
    // In a quarter turn the centre is itself a corner, and such a corner has no angle.
    if (offset.Length() < 1e-4f) continue;
    const float angle = std::atan2(offset.y, offset.x) / kDegrees;
    // Degrees from `start` to the corner in the direction of the turn. Adding 720 keeps the
    // dividend positive, as fmod keeps the sign: turning clockwise from 90, a corner at 135 gives
    // -45, then 675, then 315.
    const float past = std::fmod(((angle - start) * direction) + 720.f, 360.f);
    // A corner right at either end is left out, because the end point already stands there.
    if (past > 1e-4f && past < sweep - 1e-4f) rim.push_back({past, corner});
  }
  // The corners come in a fixed order, but the fan needs them in the order of the turn. The first
  // point stays in place, and the end is added after the sort.
  std::sort(rim.begin() + 1, rim.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  rim.push_back({sweep, Exit(centre, start + direction * sweep, area)});
  const int first = mesh.CurrentVertCount();
  mesh.AddVert(WithZ(centre), color, UVAt(centre, area, uv));
  for (const auto& [past, point] : rim) mesh.AddVert(WithZ(point), color, UVAt(point, area, uv));
  // The centre is vertex `first` and the outline starts one after it, so n outline points make n -
  // 1 triangles. A whole turn from the middle of a side has four corners and two ends, hence five
  // triangles.
  for (int i = 1; i < int(rim.size()); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == _sprite) return;
  // Two sprites cut from one texture differ just in their coordinates, so new vertices are enough.
  // Going to or from no sprite counts as a new texture. This has to be worked out before the move
  // empties the argument.
  const bool newTexture = !sprite || !_sprite || sprite->GetTexture() != _sprite->GetTexture();
  _sprite = std::move(sprite);
  newTexture ? SetMaterialDirty() : SetVerticesDirty();
  SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  _override = std::move(sprite);
  SetMaterialDirty();
  SetLayoutDirty();
}

Vector2 Image::NativeSize() const {
  const auto sprite = ActiveSprite();
  // A density of 100 pixels per unit makes one pixel one layout unit; a 200 pixel sprite at 200
  // per unit is 100 wide. The multiplier plays no part here.
  return sprite ? sprite->GetRect().Size() / (sprite->PixelsPerUnit() / 100) : Vector2{};
}

void Image::SetLayoutDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Image::OnEnable() {
  Graphic::OnEnable();
  SetLayoutDirty();
}

void Image::OnDisable() {
  Graphic::OnDisable();
  // Marks the layout directly, because SetLayoutDirty does so just for an active and enabled
  // image, and the layout has to learn that this one is going.
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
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

void Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  _fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so going from 1 to 1.5 counts as no change and causes no
  // redraw.
  amount = Clamp(amount, 0.f, 1.f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  _fillClockwise = clockwise;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // Tile and border sizes are divided by PixelsPerUnit, which includes this factor, so zero and
  // negative values are raised to 0.01.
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

// Finds the sprite pixel under the point and compares its alpha with the threshold. Without a
// sprite or texture the whole rectangle takes hits; a point that cannot be brought into the
// rectangle's plane takes none.
bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  const auto sprite = ActiveSprite();
  if (!sprite || !sprite->GetTexture()) return true;
  const auto local = GetRectTransform().ScreenPointToLocal(screenPoint, eventCamera);
  if (!local) return false;
  const Texture2D& texture = *sprite->GetTexture();
  const Rect area = sprite->GetRect();
  // Has to agree with the choice in OnPopulateMesh: a sliced image whose sprite has no border is
  // drawn as a simple one, in the rectangle that may keep the aspect, while tiled ones fill the
  // whole drawing rectangle.
  const bool bordered = (_type == ImageType::Sliced && HasBorder()) || _type == ImageType::Tiled;
  const Rect r = bordered ? DrawingRect() : AspectRect(sprite.get());
  const Vector4 border = bordered ? sprite->Border() : Vector4{};
  const float x = SpritePixel(local->x - r.x, r.width, area.width, border.x, border.z);
  const float y = SpritePixel(local->y - r.y, r.height, area.height, border.y, border.w);
  // The sprite may be a part of a larger texture, so its offset is added before scaling to 0..1:
  // pixel 16 of a sprite at 64 in a texture 256 wide gives 80 / 256 = 0.3125.
  const float u = (area.x + x) / float(texture.Width()), v = (area.y + y) / float(texture.Height());
  return texture.GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}

// Borders keep their size in pixels; what lies between them stretches, or repeats when tiled.
float Image::SpritePixel(float along, float size, float spriteSize, float borderLow,
                         float borderHigh) const {
  if (_type != ImageType::Tiled && borderLow <= 0 && borderHigh <= 0) {
    return size > 0 ? along / size * spriteSize : 0;
  }
  // Take a sprite 40 pixels wide with borders of 10, drawn 100 wide at one pixel per unit. A point
  // at 95 is 5 from the far end and gives pixel 35. A point at 50 is 40 into a span of 80, so half
  // of the 20 middle pixels: pixel 20.
  const float perUnit = PixelsPerUnit();
  const float low = borderLow / perUnit, high = borderHigh / perUnit;
  if (along < low) return along * perUnit;
  if (along > size - high) return spriteSize - (size - along) * perUnit;
  const float middle = spriteSize - borderLow - borderHigh, span = size - low - high;
  // With no middle in the sprite or no room for it, the point falls on the edge of the low border,
  // which also avoids dividing by zero.
  if (middle <= 0 || span <= 0) return borderLow;
  const float inside = along - low;
  if (_type == ImageType::Tiled) return borderLow + std::fmod(inside * perUnit, middle);
  return borderLow + inside / span * middle;
}

bool Image::HasBorder() const {
  const auto sprite = ActiveSprite();
  const Vector4 b = sprite ? sprite->Border() : Vector4{};
  return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
  if (!ActiveSprite()) return;
  const Vector2 size = NativeSize();
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the size delta is the size itself, not an addition to a
  // stretched size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
  SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const auto sprite = ActiveSprite();
  // Without a sprite the sliced and tiled types have no border or tile to work from, so they draw
  // a plain rectangle; a fill can still be cut.
  if (!sprite) return _type == ImageType::Filled ? Filled(mesh, nullptr) : Simple(mesh, nullptr);
  switch (_type) {
    case ImageType::Sliced:
      return HasBorder() ? Sliced(mesh, *sprite, false) : Simple(mesh, sprite.get());
    case ImageType::Tiled:
      return HasBorder() ? Sliced(mesh, *sprite, true) : Tiled(mesh, *sprite);
    case ImageType::Filled:
      return Filled(mesh, sprite.get());
    default:
      return Simple(mesh, sprite.get());
  }
}

Rect Image::AspectRect(const Sprite* sprite) const {
  Rect r = DrawingRect();
  if (!sprite || !_preserveAspect || sprite->GetRect().height <= 0 || r.height <= 0) return r;
  // Shrinks the longer side around the pivot.
  const float aspect = sprite->GetRect().width / sprite->GetRect().height;
  const Vector2 pivot = GetRectTransform().Pivot();
  // A sprite of 200 by 100 in a rectangle of 300 by 100 has aspect 2 against 3, so the width
  // becomes 200. Pivot 0.5 moves the left edge by 50, and pivot 0 leaves it in place.
  if (r.width / r.height > aspect) {
    const float width = r.height * aspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  } else {
    const float height = r.width / aspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  }
  return r;
}

void Image::Simple(VertexHelper& mesh, const Sprite* sprite) const {
  const Rect r = AspectRect(sprite);
  const Vector4 uv = sprite ? sprite->OuterUV() : Vector4{0, 0, 1, 1};
  Quad(mesh, r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, VertexColor());
}

void Image::Tiled(VertexHelper& mesh, const Sprite& sprite) const {
  TiledCenter(mesh, DrawingRect(), sprite.GetRect().Size() / PixelsPerUnit(), sprite.OuterUV(),
              VertexColor());
}

void Image::Filled(VertexHelper& mesh, const Sprite* sprite) const {
  Rect r = AspectRect(sprite);
  Vector4 uv = sprite ? sprite->OuterUV() : Vector4{0, 0, 1, 1};
  if (_fillAmount <= 0) return;
  const Color32 color = VertexColor();
  if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    float* start = axis == 0 ? &r.x : &r.y;
    float* length = axis == 0 ? &r.width : &r.height;
    float* uvStart = axis == 0 ? &uv.x : &uv.y;
    float* uvEnd = axis == 0 ? &uv.z : &uv.w;
    // Position and texture lose the same share, so the picture is cut and not squeezed. At 0.25 of
    // a width of 200 the cut is 150: origin 1 moves the left edge by 150 and its u by three
    // quarters of the range.
    const float cut = *length * (1 - _fillAmount), uvCut = (*uvEnd - *uvStart) * (1 - _fillAmount);
    if (_fillOrigin == 1) {  // from the right or the top
      *start += cut;
      *uvStart += uvCut;
    } else {
      *uvEnd -= uvCut;
    }
    *length -= cut;
    return Quad(mesh, r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, color);
  }
  // The direction into the picture from the centre of the turn, and the span of the turn.
  const int origin = ((_fillOrigin % 4) + 4) % 4;
  Vector2 centre = r.Center();
  float middle = 0, span = 360;
  if (_fillMethod == FillMethod::Radial90) {
    static constexpr float kInto[] = {45, -45, -135, 135};
    const Vector2 corners[] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    centre = corners[origin];
    middle = kInto[origin];
    span = 90;
  } else if (_fillMethod == FillMethod::Radial180) {
    static constexpr float kInto[] = {90, 0, -90, 180};
    const Vector2 edges[] = {
        {centre.x, r.y}, {r.x, centre.y}, {centre.x, r.y + r.height}, {r.x + r.width, centre.y}};
    centre = edges[origin];
    middle = kInto[origin];
    span = 180;
  } else {
    static constexpr float kAway[] = {90, 180, -90, 0};  // opposite the side it starts from
    middle = kAway[origin];
  }
  // Angles grow counterclockwise from the right, so a clockwise fill begins at the high end of its
  // span. From the bottom-left corner that is 45 + 45 = 90, straight up, and half the amount ends
  // on 45.
  const float start = _fillClockwise ? middle + span / 2 : middle - span / 2;
  Sector(mesh, r, uv, centre, start, span * _fillAmount, _fillClockwise, color);
}

void Image::Sliced(VertexHelper& mesh, const Sprite& sprite, bool tiledCenter) const {
  const Rect r = DrawingRect();
  Vector4 border = sprite.Border() / PixelsPerUnit();  // left, bottom, right, top
  // Borders wider than the rectangle shrink in proportion, so that they meet.
  const float across = border.x + border.z, up = border.y + border.w;
  // Borders of 30 and 10 in a width of 20 become 15 and 5.
  if (across > r.width && across > 0) {
    border.x *= r.width / across;
    border.z *= r.width / across;
  }
  if (up > r.height && up > 0) {
    border.y *= r.height / up;
    border.w *= r.height / up;
  }
  const Vector4 outer = sprite.OuterUV(), inner = sprite.InnerUV();
  // Four lines each way bound nine cells, and the texture lines below pair with them by index, so
  // corners keep their size while the cells between them stretch.
  const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 color = VertexColor();
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (column == 1 && row == 1 && !_fillCenter) continue;
      // A missing border or a middle squeezed to nothing leaves an empty cell, which needs no
      // vertices.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      if (column == 1 && row == 1 && tiledCenter) {
        // The tile is the sprite without its borders, in layout units: 40 pixels less 10 on each
        // side repeats every 20 at one pixel per unit. The cells along the edges are stretched
        // even here.
        TiledCenter(mesh, {xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]},
                    Vector2{sprite.GetRect().width - sprite.Border().x - sprite.Border().z,
                            sprite.GetRect().height - sprite.Border().y - sprite.Border().w} /
                        PixelsPerUnit(),
                    inner, color);
        continue;
      }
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
  // One texture pixel counts as one layout unit, scaled by the part shown: half the width of a 256
  // pixel texture gives 128.
  rect.SetSizeDelta({static_cast<float>(_texture->Width()) * _uvRect.width,
                     static_cast<float>(_texture->Height()) * _uvRect.height});
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  const Rect r = DrawingRect();
  Quad(mesh, r.Min(), r.Max(), _uvRect.Min(), _uvRect.Max(), VertexColor());
}

}  // namespace engine
