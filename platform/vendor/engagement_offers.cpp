#include "platform/vendor/engagement_offers.h"

#include "platform/vendor/desktop_engagement_offers.h"
#include "platform/vendor/installed.h"

namespace vendor {

using Slot = Installed<EngagementOffers, DesktopEngagementOffers>;

std::shared_ptr<EngagementOffers> EngagementOffers::Current() { return Slot::Get(); }
void EngagementOffers::Install(std::shared_ptr<EngagementOffers> service) {
  Slot::Install(std::move(service));
}

}  // namespace vendor
