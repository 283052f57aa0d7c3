// The activity events of users who installed through the reward-app campaign: it remembers that
// the install came through such a link, and tracks an activity event through the attribution
// service every 300 s of activity and at every focus change. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "runtime/host/framework_component.h"

namespace Game {

class MistPlayComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<MistPlayComponent> Instance;
  static constexpr float timerForNextEvent = 300;
  static constexpr float inactivityDelay = 30;
  static constexpr const char* eventVersion = "3";
  static constexpr const char* kInstallKey = "MISTPLAY_ATTRIBUTION";
  static constexpr const char* kInstallMarker = "mistplay_install";

  void SaveAsInstalledFromMistplay(const std::optional<std::string>& deepLink);
  void TrackActivityEvent();
  // A press of the primary pointer button; the host reports it before the frame's update.
  void OnPointerPressed();

  const std::string& SessionId() const { return sessionId; }
  bool IsMistplayInstall() const { return isMistplayInstall; }
  bool IsUserActive() const { return isUserActive; }

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

 private:
  std::string sessionId;
  float nextEvent = timerForNextEvent, timer = 0;
  double lastPress = 0;  // unscaled time, kept for a later lapse of activity
  bool isUserActive = false, isMistplayInstall = false, pressed = false;
};

}  // namespace Game
