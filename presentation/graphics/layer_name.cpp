/*
 * Maps a layer choice to its name by position in a table, and from the name to the engine's layer
 * number.
 */
#include "presentation/graphics/layer_name.h"

#include <array>

#include "platform/engine/scene/layers.h"

namespace Game {

std::string_view NameOf(LayerName layer) {
  static constexpr std::array<std::string_view, 5> kNames = {"Scene", "Content", "Popup", "Top",
                                                             "UI"};
  // A negative value becomes a huge unsigned one, so the single bound check below rejects both
  // ends.
  const auto index = size_t(layer);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

int LayerNumber(LayerName layer) {
  const std::string_view name = NameOf(layer);
  return name.empty() ? -1 : engine::LayerMask::NameToLayer(name);
}

}  // namespace Game
