/*
 * Keeps the scripts' reminders by name and moves them to and from the platform's notification
 * center as the application pauses and resumes. AddNotification only fills the dictionary; a pause
 * runs the scripts' actions and then ScheduleAll, which sends what is still due, while waking and
 * resuming withdraw everything sent. The center sits in a global slot and not in the component, so
 * its callback holds a reference that is checked before use.
 */
#include "services/local_notification_component.h"

#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "runtime/lua/lua_function_helper.h"
#include "services/android_local_notification_center.h"

namespace Framework {
namespace {

struct CenterSlot {
  std::shared_ptr<LocalNotificationCenter> s_notificationCenter;
};

}  // namespace

std::shared_ptr<LocalNotificationCenter> LocalNotificationComponent::NotificationCenter() {
  // A reference to the slot itself, so the assignment below is what later calls find.
  auto& center = base::Global<CenterSlot>().s_notificationCenter;
  if (!center) center = AndroidLocalNotificationCenter::Create();
  return center;
}

void LocalNotificationComponent::OnWake() {
  Instance = this;
  const auto center = NotificationCenter();
  center->CancelAllNotifications();
  center->onReceivedCallback = [self = base::Ref(this)](const auto&) {
    if (self) self->Log("Notification received.");
  };
  Debug::Log(base::Clock::LocalNow().ToString());
}

void LocalNotificationComponent::OnDestroy() {
  // If another component has already taken Instance, it keeps it.
  if (Instance.Get() == this) Instance = nullptr;
}

void LocalNotificationComponent::AddNotification(const std::string& name, const std::string& title,
                                                 const std::string& message, int delaySeconds,
                                                 const base::Color& titleColor,
                                                 const std::string& stringData) {
  // A new name yields a null pointer here, filled on the next line; a known name reuses its
  // object.
  auto& notification = _notificationDict[name];
  if (!notification) notification = std::make_shared<LocalNotification>();
  notification->name = name;
  notification->title = title;
  notification->message = message;
  // The delay counts from this call, not from the pause: 60 seconds added at 12:00:00 means
  // 12:01:00, whenever the application leaves the foreground.
  notification->date = base::Clock::LocalNow().AddSeconds(delaySeconds);
  notification->titleColor = titleColor;
  notification->SetStringData(stringData);
}

void LocalNotificationComponent::RemoveNotification(const std::string& name) {
  _notificationDict.erase(name);
}

void LocalNotificationComponent::AddPauseAction(base::Function onPause) {
  onPauseAction.push_back(std::move(onPause));
}

base::Value LocalNotificationComponent::GetLastNotification() {
  const auto notification = NotificationCenter()->GetLastNotification();
  if (!notification) return nullptr;
  base::Map table;
  if (const auto& name = notification->name) table["name"] = *name;
  table["title"] = notification->title;
  table["message"] = notification->message;
  // Written last, so a data entry called "title" or "message" takes the place of the
  // notification's own field in the table.
  for (const auto& [key, value] : notification->data) {
    Log("LocalNotification data: Key[{0}]-Value[{1}]", key, value);
    table[key] = value;
  }
  return table;
}

bool LocalNotificationComponent::IsAuthorizationAlertShowed() {
  return NotificationCenter()->IsAuthorizationAlertShowed();
}

void LocalNotificationComponent::RequestAuthorizationDialog(const base::Function& onEnd) {
  const auto center = NotificationCenter();
  if (!center) {
    LuaFunctionHelper::Call(onEnd, false, "No notification center on curr platform");
    return;
  }
  StartRoutine(center->RequestAuthorizationDialog([onEnd](bool granted, const std::string& text) {
    LuaFunctionHelper::Call(onEnd, granted,
                            granted
                                ? "Request notification authorization succeed, deviceToken: " + text
                                : "Request notification authorization failed, error msg: " + text);
  }));
}

void LocalNotificationComponent::OnPause(bool paused) {
  if (!paused) {
    // Only the platform's side is withdrawn; the dictionary keeps its reminders, so the next pause
    // can send them again.
    NotificationCenter()->CancelAllNotifications();
    return;
  }
  // A copy: an action may add another.
  const auto actions = onPauseAction;
  for (const auto& action : actions) LuaFunctionHelper::Call(action);
  // After the actions, so that a reminder which one of them adds or removes counts in this same
  // pause.
  ScheduleAll();
}

// Those still ahead go to the platform and stay registered for the next pause; the rest go.
void LocalNotificationComponent::ScheduleAll() {
  // Read once, so that every reminder is measured against the same moment.
  const base::DateTime now = base::Clock::LocalNow();
  const auto center = NotificationCenter();
  std::vector<std::string> passed;
  for (const auto& [name, notification] : _notificationDict) {
    // Strictly later: a reminder due exactly now is dropped, not sent.
    if (notification->date > now) {
      center->SendNotification(*notification);
    } else {
      passed.push_back(name);
    }
  }
  // Erased after the walk, since erasing the current entry inside the loop would invalidate its
  // iterator.
  for (const std::string& name : passed) _notificationDict.erase(name);
}

}  // namespace Framework
