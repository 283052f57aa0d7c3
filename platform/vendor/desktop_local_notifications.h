// The desktop stand-in of the local-notification service. It keeps what is scheduled until it is
// cancelled, remembers the notification a test says the application was opened from (cancelling
// leaves that alone, as the launch already happened), and delivers arriving ones on its own
// thread.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/vendor/call_record.h"
#include "platform/vendor/event_thread.h"
#include "platform/vendor/local_notifications.h"

namespace vendor {

class DesktopLocalNotifications : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int Post(const std::string& channelId, const NotificationRequest& request) override;
  void CancelAll() override;
  std::optional<NotificationIntent> LastNotificationIntent() override;
  void StopThreads() override { _thread.Stop(); }

  // For tests and flows tried by hand.
  void SetLaunchIntent(std::optional<NotificationIntent> intent);
  void DeliverLater(NotificationIntent intent);
  void Drain() { _thread.Drain(); }
  std::vector<NotificationRequest> Scheduled() const;
  std::vector<std::string> Calls() const { return _calls.Calls(); }

 private:
  mutable std::mutex _mutex;
  std::map<std::string, NotificationChannel> _channels;
  std::vector<NotificationRequest> _scheduled;
  std::optional<NotificationIntent> _launchIntent;
  int _lastId = 0;
  CallRecord _calls;
  EventThread _thread;
};

}  // namespace vendor
