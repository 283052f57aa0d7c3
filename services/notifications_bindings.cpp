/*
 * Registers LocalNotificationComponent, derived from FrameworkComponent, with its methods and one
 * state field. A Names line describes the Method line just above it; where the parameter is a
 * callback it also spells out the signature, as with granted and text for onEnd.
 */
#include "platform/base/types/registry.h"
#include "services/local_notification_component.h"

namespace Framework {

void DescribeNotifications(base::Registry& types) {
  using N = LocalNotificationComponent;
  types.Class<N, FrameworkComponent>("Framework.LocalNotificationComponent")
      .Instance()
      .Method("AddNotification", &N::AddNotification)
      .Names("name, title, message, delaySeconds, titleColor, stringData")
      .Method("RemoveNotification", &N::RemoveNotification)
      .Names("name")
      .Method("AddPauseAction", &N::AddPauseAction)
      .Names("onPause: fun()")
      .Method("GetLastNotification", &N::GetLastNotification)
      .Method("IsAuthorizationAlertShowed", &N::IsAuthorizationAlertShowed)
      .Method("RequestAuthorizationDialog", &N::RequestAuthorizationDialog)
      .Names("onEnd: fun(granted: boolean, text: string)")
      .StateField("onPauseAction", &N::onPauseAction);
}

}  // namespace Framework
