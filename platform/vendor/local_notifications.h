// The device's local-notification service: channels, notifications posted for a time, the
// notification the application was opened from, and those that arrive while it runs, which the
// service reports on a thread of its own.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/data/date_time.h"
#include "platform/vendor/event_list.h"
#include "platform/vendor/outside_service.h"

namespace vendor {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id, name, description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct NotificationRequest {
  std::string title, text;
  base::DateTime fireTime;
  std::array<float, 4> color{};  // red, green, blue, alpha from 0 to 1
  std::string smallIcon;
  std::string intentData;
};

// What a notification carries back to the application.
struct NotificationIntent {
  std::string title, text, intentData;
};

class LocalNotifications : public OutsideService {
 public:
  using Received = EventList<NotificationIntent>;

  static std::shared_ptr<LocalNotifications> Current();
  static void Install(std::shared_ptr<LocalNotifications> service);

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // The platform's id of the notification.
  virtual int Post(const std::string& channelId, const NotificationRequest& request) = 0;
  // Scheduled and shown ones alike.
  virtual void CancelAll() = 0;
  // The notification the application was last opened from, if any.
  virtual std::optional<NotificationIntent> LastNotificationIntent() = 0;

  Received& OnReceived() { return _received; }

 protected:
  Received _received;
};

}  // namespace vendor
