/*
 * Gathers the registration of the engine's types into one call, DescribeEngine, which takes in the
 * network layer, then the engine's areas, then the device and web classes.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/permissions.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/engine.h"
#include "platform/engine/web/web_request.h"
#include "platform/net/net_settings.h"

namespace engine {

// Declared here instead of in headers, so a mismatch with a definition shows only when linking. A
// new area needs both a declaration here and a call below.
void DescribeScene(Registry& types);
void DescribeAssets(Registry& types);
void DescribeRender(Registry& types);
void DescribeText(Registry& types);
void DescribeUI(Registry& types);
void DescribeAudio(Registry& types);
void DescribeInput(Registry& types);
void DescribeAnimation(Registry& types);
void DescribeEffects(Registry& types);
void DescribeTween(Registry& types);
void DescribePhysics(Registry& types);

void DescribeEngine(Registry& types) {
  types.Include(net::DescribeNet);
  DescribeScene(types);
  DescribeAssets(types);
  DescribeRender(types);
  DescribeText(types);
  DescribeUI(types);
  DescribeInput(types);
  DescribeAudio(types);
  DescribeAnimation(types);
  DescribeEffects(types);
  DescribeTween(types);
  DescribePhysics(types);
  Application::Describe(types);
  Preferences::Describe(types);
  Permissions::Describe(types);
  WebRequest::Describe(types);
}

}  // namespace engine
