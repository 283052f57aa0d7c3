// What a platform offers the native device utilities. One implementation per platform; this
// system has the Android one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

class INativeUtility {
 public:
  virtual ~INativeUtility() = default;

  virtual bool IsAppInstalled(const std::string& appName) = 0;
  virtual bool IsNotificationsEnabled() = 0;
  virtual void OpenAppSettings() = 0;
  virtual void ToStore(const std::string& appID) = 0;
  virtual void CopyTextToClipboard(const std::optional<std::string>& text) = 0;
  virtual std::optional<std::string> GetTextFromClipboard() = 0;
  // Milliseconds since the device booted, sleep included.
  virtual double GetSystemUptime() = 0;
  // Timings in milliseconds; each amplitude is cut to its low 32 bits.
  virtual void Vibrate(const std::optional<std::vector<int64_t>>& timings,
                       const std::vector<int64_t>& amplitudes, int repeat, int mode) = 0;
  virtual void TerminateApp() = 0;
  // The platform's API level, as decimal text.
  virtual std::string GetSystemVersion() = 0;
  // Null when the platform does not say.
  virtual std::optional<std::string> GetOSVersion() = 0;
  virtual std::optional<std::string> GetDeepLinkURL() = 0;
};

}  // namespace Framework
