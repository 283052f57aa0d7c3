#include "platform/vendor/desktop_crash_reports.h"

#include "platform/base/system/global.h"
#include "platform/base/text/format.h"

namespace vendor {

CrashReports& CrashReports::Instance() { return DesktopCrashReports::Instance(); }

DesktopCrashReports& DesktopCrashReports::Instance() { return base::Global<DesktopCrashReports>(); }

void DesktopCrashReports::SetDebugMode(bool enabled) {
  Add(base::Format("SetDebugMode({0})", enabled));
}

void DesktopCrashReports::Start(const std::string& appId, const CrashReportSetup& setup,
                                int reportLevel, const std::string& serverUrl) {
  Add(base::Format("Start({0}|{1}|{2}|{3}|{4}|{5}|{6})", appId, setup.channel, setup.version,
                   setup.userId, setup.delaySeconds, reportLevel, serverUrl));
}

void DesktopCrashReports::SetUserId(const std::string& userId) { Add("SetUserId(" + userId + ")"); }

}  // namespace vendor
