#include "platform/vendor/analytics_messaging.h"

#include "platform/vendor/desktop_analytics_messaging.h"
#include "platform/vendor/installed.h"

namespace vendor {

using Slot = Installed<AnalyticsMessaging, DesktopAnalyticsMessaging>;

std::shared_ptr<AnalyticsMessaging> AnalyticsMessaging::Current() { return Slot::Get(); }
void AnalyticsMessaging::Install(std::shared_ptr<AnalyticsMessaging> service) {
  Slot::Install(std::move(service));
}

}  // namespace vendor
