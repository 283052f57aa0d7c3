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
  // The bits of the named layers, as a camera's culling mask takes them; unknown names add none.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
