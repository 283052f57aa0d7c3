// The names of the 32 object layers, which cameras choose by bit. Components and scripts pick a
// layer by its name; the names come from the settings section "layers".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerSettings {
  // Index is the layer number; an empty name leaves that layer unnamed. Beyond 32 is ignored.
  std::vector<std::string> names = {"Default", "",      "",        "",      "",    "",  "",
                                    "",        "Scene", "Content", "Popup", "Top", "UI"};
};

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
};

}  // namespace engine
