#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/net/net_settings.h"

namespace engine {

void DescribeScene(Registry& types);

void DescribeEngine(Registry& types) {
  types.Include(net::DescribeNet);
  DescribeScene(types);
  types.Class<Asset>("Engine.Asset").Property("name", &Asset::name);
  types.Class<TextAsset, Asset>("Engine.TextAsset").Property("bytes", &TextAsset::bytes);
}

}  // namespace engine
