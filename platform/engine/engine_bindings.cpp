#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/web/web_request.h"
#include "platform/net/net_settings.h"

namespace engine {

void DescribeScene(Registry& types);

void DescribeEngine(Registry& types) {
  types.Include(net::DescribeNet);
  DescribeScene(types);
  Application::Describe(types);
  Preferences::Describe(types);
  WebRequest::Describe(types);
  types.Class<Asset>("Engine.Asset").Property("name", &Asset::name);
  types.Class<TextAsset, Asset>("Engine.TextAsset").Property("bytes", &TextAsset::bytes);
}

}  // namespace engine
