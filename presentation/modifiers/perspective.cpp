/*
 * Tilts a text's finished mesh by shifting vertices vertically in proportion to their place across
 * its width, leaving x untouched.
 */
#include "presentation/modifiers/perspective.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/scene_object.h"
#include "presentation/modifiers/italic.h"

namespace Framework {

void Perspective::ModifyMesh(engine::VertexHelper& mesh) {
  ChangeTriangleList(*this, mesh, _stream, [this](std::vector<engine::UIVertex>& stream) {
    const auto [low, high] = std::minmax_element(
        stream.begin(), stream.end(),
        [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    const float minX = low->position.x, width = high->position.x - minX;
    if (!(width > 0) || angle == 0) return false;
    // With a width of 100 and 45 degrees the rise is 100: the left edge drops by 50, the middle
    // stays and the right edge climbs by 50.
    const float rise = width * std::tan(angle * 3.1415927f / 180);
    for (engine::UIVertex& vertex : stream) {
      const float weight = std::clamp((vertex.position.x - minX) / width, 0.f, 1.f);
      vertex.position.y += -rise / 2 + rise * weight;
    }
    return true;
  });
}

}  // namespace Framework
