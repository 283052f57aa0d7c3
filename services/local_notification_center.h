// Where reminders go when the application leaves the foreground: the platform's notification
// service behind one small interface.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene/routine.h"
#include "services/local_notification.h"

namespace Framework {

class LocalNotificationCenter {
 public:
  // granted, then the device token or the error
  using AuthorizationEnd = std::function<void(bool granted, const std::string& text)>;

  virtual ~LocalNotificationCenter() = default;

  // Called on the main thread with each notification that arrives while the application runs.
  std::function<void(const std::shared_ptr<LocalNotification>&)> onReceivedCallback;

  virtual int SendNotification(const LocalNotification& notification) = 0;
  virtual void CancelAllNotifications() = 0;
  // Null when the application was not opened from a notification.
  virtual std::shared_ptr<LocalNotification> GetLastNotification() = 0;
  virtual engine::Routine RequestAuthorizationDialog(AuthorizationEnd onEnd) = 0;
  virtual bool IsAuthorizationAlertShowed() = 0;
};

}  // namespace Framework
