/*
 * Slants text by pushing the upper vertices of each glyph sideways by `slope`, a fixed distance
 * rather than an angle.
 */
#include "presentation/modifiers/italic.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace Framework {

void Italic::ModifyMesh(engine::VertexHelper& mesh) {
  ChangeTriangleList(*this, mesh, _stream, [this](std::vector<engine::UIVertex>& stream) {
    if (slope == 0) return false;
    // A glyph is two triangles, six vertices, so the stream's length must be a multiple of six.
    for (size_t glyph = 0; glyph < stream.size(); glyph += 6) {
      const auto first = stream.begin() + ptrdiff_t(glyph);
      const float lowest = std::min_element(first, first + 6, [](const auto& a, const auto& b) {
                             return a.position.y < b.position.y;
                           })->position.y;
      for (auto vertex = first; vertex != first + 6; ++vertex) {
        // Exact comparison works because `lowest` is copied from one of these vertices. With slope
        // 3 and heights 0 and 10, those at 10 move by 3.
        if (vertex->position.y != lowest) vertex->position.x += slope;
      }
    }
    return true;
  });
}

}  // namespace Framework
