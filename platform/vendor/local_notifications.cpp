#include "platform/vendor/local_notifications.h"

#include "platform/vendor/desktop_local_notifications.h"
#include "platform/vendor/installed.h"

namespace vendor {

using Slot = Installed<LocalNotifications, DesktopLocalNotifications>;

std::shared_ptr<LocalNotifications> LocalNotifications::Current() { return Slot::Get(); }
void LocalNotifications::Install(std::shared_ptr<LocalNotifications> service) {
  Slot::Install(std::move(service));
}

}  // namespace vendor
