/*
 * Multiplies a two-colour ramp into the colours of a mesh already built: ModifyMesh picks the
 * vertex ranges, and Blend measures and recolours one range.
 */
#include "platform/engine/ui/gradient.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace engine {

void Gradient::ModifyMesh(VertexHelper& mesh) {
  const int count = mesh.CurrentVertCount();
  if (!IsActiveAndEnabled() || count == 0 || count % 4 != 0) return;
  if (_mode == GradientMode::Global) return Blend(mesh, 0, count);
  for (int first = 0; first < count; first += 4) Blend(mesh, first, first + 4);
}

// The range must not be empty, as its first vertex is read before the loop.
void Gradient::Blend(VertexHelper& mesh, int first, int end) const {
  const bool vertical = _direction == GradientDirection::Vertical;
  const auto along = [&](const UIVertex& v) { return vertical ? v.position.y : v.position.x; };
  float low = along(mesh.Vertices()[size_t(first)]), high = low;
  for (int i = first; i < end; ++i) {
    low = std::min(low, along(mesh.Vertices()[size_t(i)]));
    high = std::max(high, along(mesh.Vertices()[size_t(i)]));
  }
  // Without extent the division below would be by zero; the negated test also turns NaN away.
  if (!(high > low)) return;
  const Color top = _vertex1.ToColor(), bottom = _vertex2.ToColor();
  for (int i = first; i < end; ++i) {
    UIVertex v = mesh.PopulateUIVertex(i);
    float t = (along(v) - low) / (high - low);  // 0 at the bottom or the left
    // Flipped so that 1 stands for the first colour in both directions.
    if (!vertical) t = 1 - t;
    const Color own = v.color.ToColor();
    const Color blend{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                      bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
    // Alpha is multiplied too: 0.5 under a blend of 0.5 becomes 0.25.
    v.color = Color32::From({own.r * blend.r, own.g * blend.g, own.b * blend.b, own.a * blend.a});
    mesh.SetUIVertex(v, i);
  }
}

}  // namespace engine
