#include "platform/engine/ui/mirror_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {
namespace {

// Grid lines by name: positions x0, x1, the band's inner edge, the middle and the mirrored band's
// inner edge; texture lines u0, u1 and the band's inner edge. The same for y and v.
enum Line : uint8_t { L0, L1, LA, LM, LB };
enum Tex : uint8_t { T0, T1, TH };

struct Corner {
  Line x, y;
  Tex u, v;
};

// The corners 0 to 3 that every layout starts with; where an axis is mirrored the far corners
// show the near edge of the texture again.
constexpr Corner kCornersNone[4] = {
    {L0, L0, T0, T0}, {L1, L0, T1, T0}, {L1, L1, T1, T1}, {L0, L1, T0, T1}};
constexpr Corner kCornersV[4] = {
    {L0, L0, T0, T0}, {L1, L0, T1, T0}, {L1, L1, T1, T0}, {L0, L1, T0, T0}};
constexpr Corner kCornersH[4] = {
    {L0, L0, T0, T0}, {L1, L0, T0, T0}, {L1, L1, T0, T1}, {L0, L1, T0, T1}};
constexpr Corner kCornersHV[4] = {
    {L0, L0, T0, T0}, {L1, L0, T0, T0}, {L1, L1, T0, T0}, {L0, L1, T0, T0}};

constexpr Corner kInnerNone[] = {
    {LA, L0, TH, T0}, {LA, L1, TH, T1}, {L0, LA, T0, TH}, {L1, LA, T1, TH}, {LA, LA, TH, TH}};
constexpr Corner kInnerV[] = {{LA, L0, TH, T0}, {LA, L1, TH, T0}, {L0, LM, T0, T1},
                              {L1, LM, T1, T1}, {L0, LA, T0, TH}, {L1, LA, T1, TH},
                              {L0, LB, T0, TH}, {L1, LB, T1, TH}, {LA, LA, TH, TH},
                              {LA, LM, TH, T1}, {LA, LB, TH, TH}};
constexpr Corner kInnerH[] = {{L0, LA, T0, TH}, {L1, LA, T0, TH}, {LM, L0, T1, T0},
                              {LM, L1, T1, T1}, {LA, L0, TH, T0}, {LA, L1, TH, T1},
                              {LB, L0, TH, T0}, {LB, L1, TH, T1}, {LA, LA, TH, TH},
                              {LM, LA, T1, TH}, {LB, LA, TH, TH}};
constexpr Corner kInnerHV[] = {
    {LM, L0, T1, T0}, {LM, L1, T1, T0}, {L0, LM, T0, T1}, {L1, LM, T0, T1}, {LM, LM, T1, T1},
    {LA, L0, TH, T0}, {LA, L1, TH, T0}, {LB, L0, TH, T0}, {LB, L1, TH, T0}, {L0, LA, T0, TH},
    {L1, LA, T0, TH}, {L0, LB, T0, TH}, {L1, LB, T0, TH}, {LA, LA, TH, TH}, {LM, LA, T1, TH},
    {LB, LA, TH, TH}, {LA, LM, TH, T1}, {LB, LM, TH, T1}, {LA, LB, TH, TH}, {LM, LB, T1, TH},
    {LB, LB, TH, TH}};

// The pieces of a layout in the order they are added: the corners (band by band), two band
// groups, and the stretched body. Which band group comes first differs by layout.
enum class Piece { Corner, XBandYRest, XRestYBand, Body };

struct Group {
  Piece piece;
  std::span<const uint8_t> triangles;
};

constexpr uint8_t kNone1[] = {0, 4, 8, 8, 6, 0}, kNone2[] = {4, 1, 7, 7, 8, 4},
                  kNone3[] = {6, 8, 5, 5, 3, 6}, kNone4[] = {8, 7, 2, 2, 5, 8};
constexpr uint8_t kV1[] = {0, 4, 12, 12, 8, 0, 10, 14, 5, 5, 3, 10},
                  kV2[] = {4, 1, 9, 9, 12, 4, 14, 11, 2, 2, 5, 14},
                  kV3[] = {8, 12, 13, 13, 6, 8, 6, 13, 14, 14, 10, 6},
                  kV4[] = {12, 9, 7, 7, 13, 12, 13, 7, 11, 11, 14, 13};
constexpr uint8_t kH1[] = {0, 8, 12, 12, 4, 0, 10, 1, 5, 5, 14, 10},
                  kH2[] = {4, 12, 9, 9, 3, 4, 14, 5, 2, 2, 11, 14},
                  kH3[] = {8, 6, 13, 13, 12, 8, 6, 10, 14, 14, 13, 6},
                  kH4[] = {12, 13, 7, 7, 9, 12, 13, 14, 11, 11, 7, 13};
constexpr uint8_t kHV1[] = {0,  9,  17, 17, 13, 0,  11, 1,  14, 14, 19, 11,
                            15, 22, 10, 10, 3,  15, 24, 16, 2,  2,  12, 24},
                  kHV2[] = {13, 17, 20, 20, 6,  13, 6,  20, 22, 22, 15, 6,
                            19, 14, 7,  7,  21, 19, 21, 7,  16, 16, 24, 21},
                  kHV3[] = {9,  4,  18, 18, 17, 9,  4,  11, 19, 19, 18, 4,
                            22, 23, 5,  5,  10, 22, 23, 24, 12, 12, 5,  23},
                  kHV4[] = {17, 18, 8,  8,  20, 17, 18, 19, 21, 21, 8,  18,
                            20, 8,  23, 23, 22, 20, 8,  21, 24, 24, 23, 8};

struct Layout {
  std::span<const Corner, 4> corners;
  std::span<const Corner> inner;
  std::array<Group, 4> groups;
};

const Layout& LayoutFor(bool h, bool v) {
  static const Layout kLayouts[4] = {
      {kCornersNone,
       kInnerNone,
       {{{Piece::Corner, kNone1},
         {Piece::XRestYBand, kNone2},
         {Piece::XBandYRest, kNone3},
         {Piece::Body, kNone4}}}},
      {kCornersV,
       kInnerV,
       {{{Piece::Corner, kV1},
         {Piece::XRestYBand, kV2},
         {Piece::XBandYRest, kV3},
         {Piece::Body, kV4}}}},
      {kCornersH,
       kInnerH,
       {{{Piece::Corner, kH1},
         {Piece::XBandYRest, kH2},
         {Piece::XRestYBand, kH3},
         {Piece::Body, kH4}}}},
      {kCornersHV,
       kInnerHV,
       {{{Piece::Corner, kHV1},
         {Piece::XBandYRest, kHV2},
         {Piece::XRestYBand, kHV3},
         {Piece::Body, kHV4}}}},
  };
  return kLayouts[(h ? 2 : 0) + (v ? 1 : 0)];
}

// A band exists where its fraction is above 0; the rest where the band leaves some of the axis,
// or always when the rest is drawn with the band's edge.
bool Drawn(Piece piece, float h, float v, bool fill) {
  switch (piece) {
    case Piece::Corner:
      return h > 0 && v > 0;
    case Piece::XBandYRest:
      return h > 0 && (v < 1 || fill);
    case Piece::XRestYBand:
      return v > 0 && (h < 1 || fill);
    case Piece::Body:
      return fill || (h < 1 && v < 1);
  }
  return false;
}

// The band's size as a fraction of the drawn length, cut at the middle of a mirrored axis and at
// the far edge of a plain one.
float BandFraction(float percent, float spritePixels, float length, bool mirrored) {
  const float fraction = length != 0 ? percent * spritePixels / length : 0;
  return std::min(fraction, mirrored ? 0.5f : 1.f);
}

}  // namespace

Vector4 MirrorDrawingDimensions(Rect r, Vector2 size, Vector4 padding, bool preserveAspect,
                                Vector2 pivot) {
  const float w = std::nearbyint(size.x), h = std::nearbyint(size.y);  // halves to even
  const Vector4 f{w > 0 ? padding.x / w : 0, h > 0 ? padding.y / h : 0,
                  w > 0 ? (w - padding.z) / w : 1, h > 0 ? (h - padding.w) / h : 1};
  if (preserveAspect && size.x > 0 && size.y > 0 && r.height > 0) {
    const float ratio = size.x / size.y;
    if (ratio > r.width / r.height) {
      const float old = r.height;
      r.height = r.width / ratio;
      r.y += (old - r.height) * pivot.y;
    } else {
      const float old = r.width;
      r.width = ratio * r.height;
      r.x += (old - r.width) * pivot.x;
    }
  }
  return {r.x + r.width * f.x, r.y + r.height * f.y, r.x + r.width * f.z, r.y + r.height * f.w};
}

void BuildMirrorMesh(VertexHelper& mesh, const MirrorSource& source,
                     const MirrorSettings& settings) {
  const auto [x0, y0, x1, y1] = source.drawing;
  const auto [u0, v0, u1, v1] = source.uv;
  const float width = x1 - x0, height = y1 - y0;
  const float hp = std::max(settings.hPercent, 0.f), vp = std::max(settings.vPercent, 0.f);
  const float kh = BandFraction(hp, source.spriteSize.x, width, settings.hMirror);
  const float kv = BandFraction(vp, source.spriteSize.y, height, settings.vMirror);
  const float xs[] = {x0, x1, x0 + width * kh, x0 + width * 0.5f, x0 + width * (1 - kh)};
  const float ys[] = {y0, y1, y0 + height * kv, y0 + height * 0.5f, y0 + height * (1 - kv)};
  // The band's inner edge in the texture is not cut: a band of the whole sprite or more shows
  // the far texel line in what is left.
  const float us[] = {u0, u1, u0 + hp * (u1 - u0)};
  const float vs[] = {v0, v1, v0 + (v1 - v0) * vp};

  const Layout& layout = LayoutFor(settings.hMirror, settings.vMirror);
  mesh.Clear();
  const auto add = [&](const Corner& c) {
    mesh.AddVert({xs[c.x], ys[c.y], 0}, source.color, {us[c.u], vs[c.v]});
  };
  for (const Corner& corner : layout.corners) add(corner);
  for (const Corner& corner : layout.inner) add(corner);
  for (const Group& group : layout.groups) {
    if (!Drawn(group.piece, hp, vp, settings.fillWithEdge)) continue;
    for (size_t i = 0; i + 2 < group.triangles.size(); i += 3) {
      mesh.AddTriangle(group.triangles[i], group.triangles[i + 1], group.triangles[i + 2]);
    }
  }
}

}  // namespace engine
