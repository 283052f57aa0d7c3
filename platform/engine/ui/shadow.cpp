/*
 * Puts flat-coloured copies of a graphic's mesh beneath it. Both ModifyMesh overrides only choose
 * the offsets, and AddCopiesBeneath rewrites the mesh for them. The setters mark the graphic dirty
 * only on a real change, since the copies follow a new setting when the mesh is next built.
 */
#include "platform/engine/ui/shadow.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFarthest = 600;

}  // namespace

void Shadow::SetEffectColor(Color color) {
  if (color == _color) return;
  _color = color;
  SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  // Clamped before the comparison, so asking for 700 while 600 is stored counts as no change.
  distance = {std::clamp(distance.x, -kFarthest, kFarthest),
              std::clamp(distance.y, -kFarthest, kFarthest)};
  if (distance == _distance) return;
  _distance = distance;
  SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  if (use == _useGraphicAlpha) return;
  _useGraphicAlpha = use;
  SetGraphicDirty();
}

void Shadow::ModifyMesh(VertexHelper& mesh) { AddCopiesBeneath(mesh, {_distance}); }

void Outline::ModifyMesh(VertexHelper& mesh) {
  const Vector2 d = EffectDistance();
  AddCopiesBeneath(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

void Shadow::AddCopiesBeneath(VertexHelper& mesh, std::initializer_list<Vector2> offsets) {
  if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
  _vertices = mesh.Vertices();
  _indices = mesh.Indices();
  const int count = int(_vertices.size());
  const Color32 colour = Color32::From(_color);
  // The mesh was copied out first because it is emptied here; the original goes back last, so it
  // draws over the copies.
  mesh.Clear();
  int first = 0;
  const auto copy = [&](Vector2 offset, bool original) {
    for (UIVertex vertex : _vertices) {
      if (!original) {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        // Two alphas of 128 give 128 * 128 / 255 = 64.
        const uint8_t alpha =
            _useGraphicAlpha ? uint8_t(colour.a * vertex.color.a / 255) : colour.a;
        vertex.color = colour;
        vertex.color.a = alpha;
      }
      mesh.AddVert(vertex);
    }
    for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
      // Indices count from the copy's own first vertex: an outlined quad's five sets start at 0,
      // 4, 8, 12 and 16.
      mesh.AddTriangle(first + int(_indices[i]), first + int(_indices[i + 1]),
                       first + int(_indices[i + 2]));
    }
    first += count;
  };
  for (Vector2 offset : offsets) copy(offset, false);
  copy({}, true);
}

}  // namespace engine
