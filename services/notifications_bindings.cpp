#include "platform/base/types/registry.h"
#include "services/local_notification_component.h"

namespace Framework {

void DescribeNotifications(base::Registry& types) {
  using N = LocalNotificationComponent;
  types.Class<N, FrameworkComponent>("Framework.LocalNotificationComponent")
      .Instance()
      .Method("AddNotification", &N::AddNotification)
      .Method("RemoveNotification", &N::RemoveNotification)
      .Method("AddPauseAction", &N::AddPauseAction)
      .Method("GetLastNotification", &N::GetLastNotification)
      .Method("IsAuthorizationAlertShowed", &N::IsAuthorizationAlertShowed)
      .Method("RequestAuthorizationDialog", &N::RequestAuthorizationDialog)
      .StateField("onPauseAction", &N::onPauseAction);
}

}  // namespace Framework
