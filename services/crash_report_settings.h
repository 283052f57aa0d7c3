// The section "crashReports" of the settings: the crash-report service's application ids (ten
// lower-case hexadecimal digits each) and the hosts that take the reports. Empty, nothing starts.
#pragma once

#include <string>

namespace Game {

struct CrashReportSettings {
  std::string iosAppId, androidAppId, amazonAppId, huaweiAppId;
  std::string iosUploadHost, androidUploadHost;
};

}  // namespace Game
