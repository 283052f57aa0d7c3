#include "platform/engine/scene/layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Layer 0 holds what is not put elsewhere; the game's scenes draw their worlds, content, popups,
// what goes over them and the interface on layers of their own.
constexpr std::array<std::pair<int, std::string_view>, 6> kNamed = {
    {{0, "Default"}, {8, "Scene"}, {9, "Content"}, {10, "Popup"}, {11, "Top"}, {12, "UI"}}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layer, named] : kNamed) {
    if (named == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& [number, named] : kNamed) {
    if (number == layer) return std::string(named);
  }
  return {};
}

}  // namespace engine
