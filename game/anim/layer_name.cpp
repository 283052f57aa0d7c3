/*
 * Turns a layer into its name by a switch, and that name into the engine's layer number.
 */
#include "game/anim/layer_name.h"

#include <string>

#include "platform/engine/scene/layers.h"
#include "runtime/host/debug.h"

namespace Game {

std::string_view NameOf(LayerName layer) {
  switch (layer) {
    case LayerName::Scene:
      return "Scene";
    case LayerName::Content:
      return "Content";
    case LayerName::Popup:
      return "Popup";
    case LayerName::Top:
      return "Top";
    case LayerName::UI:
      return "UI";
  }
  // Reached by a value outside the enumeration.
  return {};
}

int LayerNumber(LayerName layer) {
  const int number = engine::Layers::NameToLayer(NameOf(layer));
  // 0 counts as found; only a negative number leads to the warning.
  if (number >= 0) return number;
  const base::Value name(std::string(NameOf(layer)));
  ::Debug::LogWarningFormat("No render layer is named \"{0}\".", base::Args(&name, 1));
  return 0;
}

}  // namespace Game
