// The render layers that the game's scenes put their objects on, by name.
#pragma once

#include <string_view>

namespace Game {

enum class LayerName { Scene = 0, Content = 1, Popup = 2, Top = 3, UI = 4 };

std::string_view NameOf(LayerName layer);
// The engine's layer of that name; 0 (with a warning) when the engine has none by that name.
int LayerNumber(LayerName layer);

}  // namespace Game
