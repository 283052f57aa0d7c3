/*
 * Posts local notifications through the platform's service and turns the ones that come back into
 * LocalNotification records. Create must run first: it fetches the service, registers the channel
 * that SendNotification posts to and subscribes to arrivals, and the destructor ends that
 * subscription.
 */
#include "services/android_local_notification_center.h"

#include "runtime/host/thread_loom.h"

namespace Framework {

std::shared_ptr<AndroidLocalNotificationCenter> AndroidLocalNotificationCenter::Create() {
  auto center = std::make_shared<AndroidLocalNotificationCenter>();
  center->_service = vendor::LocalNotifications::Current();
  center->_channel = {.id = ChannelID,
                      .name = ChannelName,
                      .description = ChannelDescription,
                      .importance = vendor::NotificationImportance::High};
  // Comes before any post, since Android drops notifications sent to a channel it does not know.
  center->_service->RegisterChannel(center->_channel);
  // The service tells on its own thread; the record is made and passed on on the main thread.
  center->_receivedHandler = center->_service->OnReceived().Add(
      [weak = std::weak_ptr(center)](const vendor::NotificationIntent& intent) {
        // The intent is copied into the action because the reference may not outlast the service's
        // call. The weak pointer keeps the subscription from holding the center alive.
        ThreadLoom::QueueOnMainThread([weak, intent] {
          const auto center = weak.lock();
          if (center && center->onReceivedCallback) center->onReceivedCallback(Record(intent));
        });
      });
  return center;
}

AndroidLocalNotificationCenter::~AndroidLocalNotificationCenter() {
  // The service is null in a center that was not made by Create.
  if (_service) _service->OnReceived().Remove(_receivedHandler);
}

int AndroidLocalNotificationCenter::SendNotification(const LocalNotification& notification) {
  const base::Color& c = notification.titleColor;
  // Returns the number that the service gives the post. The string data travels as the intent's
  // data, from which Record restores it.
  return _service->Post(ChannelID, {.title = notification.title,
                                    .text = notification.message,
                                    .fireTime = notification.date,
                                    .color = {c.r, c.g, c.b, c.a},
                                    .smallIcon = SmallIcon,
                                    .intentData = notification.GetStringData()});
}

void AndroidLocalNotificationCenter::CancelAllNotifications() { _service->CancelAll(); }

// Restores title, message and string data; date and title colour keep their defaults.
std::shared_ptr<LocalNotification> AndroidLocalNotificationCenter::Record(
    const vendor::NotificationIntent& intent) {
  auto record = std::make_shared<LocalNotification>();
  record->title = intent.title;
  record->message = intent.text;
  record->SetStringData(intent.intentData);
  return record;
}

std::shared_ptr<LocalNotification> AndroidLocalNotificationCenter::GetLastNotification() {
  const auto intent = _service->LastNotificationIntent();
  // Null when the service has no last intent.
  return intent ? Record(*intent) : nullptr;
}

engine::Routine AndroidLocalNotificationCenter::RequestAuthorizationDialog(AuthorizationEnd onEnd) {
  return AnswerNotAccessible(std::move(onEnd));
}

// onEnd is taken by value so that it lives in the coroutine across the wait. The answer is a
// refusal, given after a frame's wait.
engine::Routine AndroidLocalNotificationCenter::AnswerNotAccessible(AuthorizationEnd onEnd) {
  co_await engine::NextFrame();
  onEnd(false, "Authorization requesting is not accessible on Android");
}

}  // namespace Framework
