// The crash-report service of a desktop run. It reaches no service and reports nothing; it records
// the calls so that a person or a test can see how the game set it up.
#pragma once

#include "platform/vendor/call_record.h"
#include "platform/vendor/crash_reports.h"

namespace vendor {

class DesktopCrashReports : public CrashReports, public CallRecord {
 public:
  static DesktopCrashReports& Instance();

  void SetDebugMode(bool enabled) override;
  void Start(const std::string& appId, const CrashReportSetup& setup, int reportLevel,
             const std::string& serverUrl) override;
  void SetUserId(const std::string& userId) override;
};

}  // namespace vendor
