// The device utilities of Android: static methods of the game's utility class on the Java side,
// and the system clock.
#pragma once

#include "platform/android/java.h"
#include "services/i_native_utility.h"

namespace Framework {

class AndroidNativeUtility : public INativeUtility {
 public:
  static constexpr const char* ElapsedRealtimeFuncName = "elapsedRealtime";
  static constexpr const char* VibrateFuncName = "vibrate";

  AndroidNativeUtility();

  bool IsAppInstalled(const std::string& appName) override;
  bool IsNotificationsEnabled() override;
  void OpenAppSettings() override;
  // The Java side opens the store page it knows; the id is not passed.
  void ToStore(const std::string& appID) override;
  void CopyTextToClipboard(const std::optional<std::string>& text) override;
  std::optional<std::string> GetTextFromClipboard() override;
  double GetSystemUptime() override;
  // `mode` has no meaning here.
  void Vibrate(const std::optional<std::vector<int64_t>>& timings,
               const std::vector<int64_t>& amplitudes, int repeat, int mode) override;
  void TerminateApp() override;
  std::string GetSystemVersion() override;
  std::optional<std::string> GetOSVersion() override;
  std::optional<std::string> GetDeepLinkURL() override;

 private:
  android::JavaClass UtilityClass;
  android::JavaClass SystemClockClass;
};

}  // namespace Framework
