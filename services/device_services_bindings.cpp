/*
 * Gathers the descriptions of the game and its device services into one registry. Apart from the
 * game's, the describe functions are declared here by hand, so a change of name, namespace or
 * parameters at a definition has to be repeated here, or linking fails.
 */
#include "game/game.h"
#include "platform/base/types/registry.h"
#include "services/device_services.h"

namespace Game {
void DescribeCosUploader(base::Registry& types);
void DescribeScreenshotProcessor(base::Registry& types);
void DescribeSocial(base::Registry& types);
void DescribeSupport(base::Registry& types);
}  // namespace Game

namespace QuenMoor {
void DescribeQuenMoorSDK(base::Registry& types);
}  // namespace QuenMoor

namespace Framework {

void DescribeNativeUtility(base::Registry& types);

void DescribeDeviceServices(base::Registry& types) {
  types.Include(Game::DescribeGame);
  types.Include(DescribeNativeUtility);
  types.Include(Game::DescribeCosUploader);
  types.Include(Game::DescribeScreenshotProcessor);
  types.Include(QuenMoor::DescribeQuenMoorSDK);
  types.Include(Game::DescribeSocial);
  types.Include(Game::DescribeSupport);
}

}  // namespace Framework
