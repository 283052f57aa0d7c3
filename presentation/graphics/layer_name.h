// The rendering layers of the game's scenes by name: each enumerator's name is the name of a layer
// (see engine::LayerMask), so that a component picks its layer from a list.
#pragma once

#include <string_view>

namespace Game {

enum class LayerName { Scene = 0, Content = 1, Popup = 2, Top = 3, UI = 4 };

std::string_view NameOf(LayerName layer);
// The number of the layer that the enumerator names; -1 for a value outside the list.
int LayerNumber(LayerName layer);

}  // namespace Game
