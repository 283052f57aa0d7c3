#include "platform/engine/scene/layers.h"

#include <algorithm>

#include "platform/base/system/settings.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = base::Settings<LayerSettings>().names;
  const int count = std::min(int(names.size()), kCount);
  for (int layer = 0; layer < count; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  const auto& names = base::Settings<LayerSettings>().names;
  if (layer < 0 || layer >= std::min(int(names.size()), kCount)) return {};
  return names[layer];
}

}  // namespace engine
