#include "platform/vendor/desktop_local_notifications.h"

#include "platform/base/types/errors.h"

namespace vendor {

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  _calls.Add("RegisterChannel " + channel.id);
  std::lock_guard lock(_mutex);
  _channels[channel.id] = channel;
}

int DesktopLocalNotifications::Post(const std::string& channelId,
                                    const NotificationRequest& request) {
  _calls.Add("Post " + channelId + " " + request.title + " at " + request.fireTime.ToString());
  std::lock_guard lock(_mutex);
  if (!_channels.contains(channelId)) {
    throw base::Error("there is no notification channel \"" + channelId + "\"");
  }
  _scheduled.push_back(request);
  return ++_lastId;
}

void DesktopLocalNotifications::CancelAll() {
  _calls.Add("CancelAll");
  std::lock_guard lock(_mutex);
  _scheduled.clear();
}

std::optional<NotificationIntent> DesktopLocalNotifications::LastNotificationIntent() {
  std::lock_guard lock(_mutex);
  return _launchIntent;
}

void DesktopLocalNotifications::SetLaunchIntent(std::optional<NotificationIntent> intent) {
  std::lock_guard lock(_mutex);
  _launchIntent = std::move(intent);
}

void DesktopLocalNotifications::DeliverLater(NotificationIntent intent) {
  _thread.Post([this, intent = std::move(intent)] { _received.Raise(intent); });
}

std::vector<NotificationRequest> DesktopLocalNotifications::Scheduled() const {
  std::lock_guard lock(_mutex);
  return _scheduled;
}

}  // namespace vendor
