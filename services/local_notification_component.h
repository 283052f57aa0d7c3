// Reminders that the scripts register while the game runs. They are kept in memory and handed to
// the platform only when the application goes to the background, and withdrawn when it returns.
// The component also gives the notification the application was opened from, and runs the
// scripts' functions when the application pauses. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/framework_component.h"
#include "services/local_notification_center.h"

namespace Framework {

class LocalNotificationComponent : public FrameworkComponent {
 public:
  // No arguments, no result: a Lua function or a native one.
  using OnPauseAction = base::Function;

  static inline base::Ref<LocalNotificationComponent> Instance;
  // Made on first use; on this system always the Android one.
  static std::shared_ptr<LocalNotificationCenter> NotificationCenter();

  // A second call with the same name replaces the first one's values.
  void AddNotification(const std::string& name, const std::string& title,
                       const std::string& message, int delaySeconds, const base::Color& titleColor,
                       const std::string& stringData);
  void RemoveNotification(const std::string& name);
  // Run in the order added; there is no way to take one back.
  void AddPauseAction(base::Function onPause);
  // A table of "name" (when it has one), "title", "message" and the data entries; nil when the
  // application was not opened from a notification.
  base::Value GetLastNotification();
  bool IsAuthorizationAlertShowed();
  // onEnd(granted, text), through the safe call.
  void RequestAuthorizationDialog(const base::Function& onEnd);

  // Run in order at each pause, each through the safe call; the scripts may read and replace it.
  std::vector<OnPauseAction> onPauseAction;

  size_t Count() const { return _notificationDict.size(); }

 protected:
  void OnWake() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  void ScheduleAll();

  std::map<std::string, std::shared_ptr<LocalNotification>> _notificationDict;
};

}  // namespace Framework
