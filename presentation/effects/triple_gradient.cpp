/*
 * Rebuilds a quad mesh in place: the vertices are copied out, the helper is emptied, and each quad
 * is written back with four corners, or six when a middle line is wanted. Triangles follow in a
 * second pass that relies on this fixed block size. The new colours replace those the vertices
 * had, including their alpha.
 */
#include "presentation/effects/triple_gradient.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {
namespace {

using engine::UIVertex;

// What a vertex keeps of its own: place, normal, tangent and the first two texture coordinates.
UIVertex GeneralUIVertex(const UIVertex& from, base::Color32 color) {
  // Fields not named here take their default values, as they do in Between, which also leaves out
  // uv1, normal and tangent.
  return {.position = from.position,
          .color = color,
          .uv0 = from.uv0,
          .uv1 = from.uv1,
          .normal = from.normal,
          .tangent = from.tangent};
}

// The point `offset` of the way from `top` to `bottom`.
UIVertex Between(const UIVertex& top, const UIVertex& bottom, float offset, base::Color32 color) {
  // The offset is not clamped: with top y 100, bottom y 0 and offset 0.25 the point lies at y 75,
  // while an offset above 1 falls below the quad.
  return {.position = top.position + (bottom.position - top.position) * offset,
          .color = color,
          .uv0 = top.uv0 + (bottom.uv0 - top.uv0) * offset};
}

}  // namespace

void TripleGradient::ModifyMesh(engine::VertexHelper& vh) {
  iVertices.clear();
  if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0 || vh.CurrentVertCount() % 4 != 0) {
    return;
  }
  // The copy must come before Clear, which empties the helper that the vertices are read from.
  iVertices = vh.Vertices();
  vh.Clear();
  const bool three = m_GradientType == GradientType::ThreeColor;
  for (size_t i = 0; i + 3 < iVertices.size(); i += 4) {
    const UIVertex* q = &iVertices[i];  // top-left, top-right, bottom-right, bottom-left
    vh.AddVert(GeneralUIVertex(q[0], m_TopColor));
    vh.AddVert(GeneralUIVertex(q[1], m_TopColor));
    if (three) {
      // Right before left, so that the block runs round the upper band and then down to the lower
      // corners: 0 and 1 top, 2 and 3 middle, 4 and 5 bottom.
      vh.AddVert(Between(q[1], q[2], m_ColorOffset, m_MiddleColor));
      vh.AddVert(Between(q[0], q[3], m_ColorOffset, m_MiddleColor));
    }
    vh.AddVert(GeneralUIVertex(q[2], m_BottomColor));
    vh.AddVert(GeneralUIVertex(q[3], m_BottomColor));
  }
  const int count = vh.CurrentVertCount(), step = three ? 6 : 4;
  // `i` is the third vertex of a block. For the first block of six the triangles are (0,1,2),
  // (2,3,0), then (3,2,4), (4,5,3); both bands share the middle vertices 2 and 3.
  for (int i = 2; i - 2 < count; i += step) {
    vh.AddTriangle(i - 2, i - 1, i);
    vh.AddTriangle(i, i + 1, i - 2);
    if (three) {
      vh.AddTriangle(i + 1, i, i + 2);
      vh.AddTriangle(i + 2, i + 3, i + 1);
    }
  }
}

}  // namespace Game
