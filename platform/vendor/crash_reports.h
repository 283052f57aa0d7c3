// Reports of crashes and uncaught errors to a crash-report service, under the id of an
// application and of the user.
#pragma once

#include <string>

namespace vendor {

struct CrashReportSetup {
  std::string channel;
  std::string version;  // of the application
  std::string userId;
  double delaySeconds = 0;  // before the service starts reporting
};

class CrashReports {
 public:
  // The build's implementation.
  static CrashReports& Instance();
  virtual ~CrashReports() = default;

  virtual void SetDebugMode(bool enabled) = 0;
  // Errors of `reportLevel` and above are reported by themselves; 6 is from exceptions up.
  virtual void Start(const std::string& appId, const CrashReportSetup& setup, int reportLevel,
                     const std::string& serverUrl) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace vendor
