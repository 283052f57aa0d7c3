// The notification center of Android: every reminder goes out on one channel.
#pragma once

#include "platform/vendor/local_notifications.h"
#include "services/local_notification_center.h"

namespace Framework {

// Obtain it from Create, not by construction: the arrival listener needs a weak pointer to a
// shared owner, which does not exist yet inside a constructor, and the methods that use _service
// would find it null.
class AndroidLocalNotificationCenter
    : public LocalNotificationCenter,
      public std::enable_shared_from_this<AndroidLocalNotificationCenter> {
 public:
  // Used both to register the channel and to post, so the two can't drift apart.
  static constexpr const char* ChannelID = "DefaultChannelID";
  static constexpr const char* ChannelName = "DefaultChannel";
  static constexpr const char* ChannelDescription = "Generic notifications";
  static constexpr const char* SmallIcon = "notify_icon_small";

  // Registers the channel and listens for arriving notifications.
  static std::shared_ptr<AndroidLocalNotificationCenter> Create();
  ~AndroidLocalNotificationCenter() override;

  int SendNotification(const LocalNotification& notification) override;
  void CancelAllNotifications() override;
  std::shared_ptr<LocalNotification> GetLastNotification() override;
  engine::Routine RequestAuthorizationDialog(AuthorizationEnd onEnd) override;
  // False because no authorization dialog is shown here.
  bool IsAuthorizationAlertShowed() override { return false; }

 private:
  static engine::Routine AnswerNotAccessible(AuthorizationEnd onEnd);
  static std::shared_ptr<LocalNotification> Record(const vendor::NotificationIntent& intent);

  std::shared_ptr<vendor::LocalNotifications> _service;
  vendor::NotificationChannel _channel;
  // The subscription's handle, which the destructor needs to remove the listener.
  int _receivedHandler = 0;
};

}  // namespace Framework
