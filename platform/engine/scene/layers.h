// The names of the layers that objects are on and that cameras draw, so that components can name
// the layer they belong to instead of its number. Layers without a name here are numbered only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for a layer without a name.
  static std::string LayerToName(int layer);
};

}  // namespace engine
