/*
 * Gathers the descriptions of the game and its outside services into one registry through a single
 * entry point.
 */
#include "game/game.h"
#include "platform/base/types/registry.h"
#include "services/services.h"

namespace Framework {
void DescribeNotifications(base::Registry& types);
}

namespace Game {

// Declared here without a header, so the signatures must match their definitions exactly; a
// difference shows up only when linking.
void DescribeAds(base::Registry& types);
void DescribeFirebase(base::Registry& types);
void DescribeOffers(base::Registry& types);
void DescribeAttribution(base::Registry& types);

void DescribeServices(base::Registry& types) {
  types.Include(DescribeGame);
  types.Include(DescribeAds);
  types.Include(DescribeFirebase);
  types.Include(DescribeOffers);
  types.Include(DescribeAttribution);
  types.Include(Framework::DescribeNotifications);
}

}  // namespace Game
