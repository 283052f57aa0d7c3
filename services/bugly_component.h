// Starts the crash-report service at boot with the application id and upload address of this
// platform and channel, and tells it who the user is. The user id outlives the process in the
// preferences; the first run reports under the device's identifier. Without an application id for
// the platform the component does nothing.
#pragma once

#include <string>

#include "runtime/host/framework_component.h"

namespace Game {

class BuglyComponent : public Framework::FrameworkComponent {
 public:
  static constexpr const char* BuglyUserIDKey = "Bugly.UserID";
  static inline base::Ref<BuglyComponent> Instance;

  // Ignored while the component is inert or the id is empty.
  void SetUserID(const std::string& uid);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  std::string _appId;
  std::string _uploadURL;
};

}  // namespace Game
