// The scripts' and the services' way to the device features that the engine lacks: clipboard,
// installed applications, notification permission, settings and store pages, uptime, patterned
// vibration, ending the process, the platform versions and the launch link. Main thread, or a
// thread attached to the Java VM. A failing platform call is not caught.
#pragma once

#include <memory>

#include "services/i_native_utility.h"

namespace Framework {

class NativeUtility {
 public:
  // The platform's implementation, made on first use.
  static INativeUtility& Native();

  static void CopyTextToClipboard(const std::optional<std::string>& text);
  // Empty text when the clipboard holds none.
  static std::string GetTextFromClipboard();
  static bool IsAppInstalled(const std::string& appName);
  static bool IsNotificationsEnabled();
  static void OpenAppSettings();
  static void ToStore(const std::string& appID);
  static double GetSystemUptime();
  // `amplitudes` must be given, though it may be empty.
  static void Vibrate(const std::optional<std::vector<int64_t>>& timings,
                      const std::optional<std::vector<int64_t>>& amplitudes, int repeat, int mode);
  static void TerminateApp();
  static std::string GetSystemVersion();
  // "1" when the platform does not say.
  static std::string GetOSVersion();
  // Always empty: this platform has no vendor identifier.
  static std::string GetIdfv();
  // Empty when the game was launched without a link.
  static std::string GetDeepLinkURL();
};

}  // namespace Framework
