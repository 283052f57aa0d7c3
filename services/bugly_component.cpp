/*
 * Picks the crash-report id and upload address for the platform in OnWake and starts the service
 * with them in OnStart, so that order must hold. An empty _appId is the sign of an inert
 * component, which both OnStart and SetUserID test.
 */
#include "services/bugly_component.h"

#include "game/device_info.h"
#include "game/game_settings.h"
#include "game/utility.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/preferences.h"
#include "platform/vendor/crash_reports.h"
#include "services/crash_report_settings.h"

namespace Game {
namespace {

// Reports are made by themselves from the exception level up.
constexpr int kExceptionLevel = 6;

std::string UploadURL(const std::string& host, const char* path) {
  return host.empty() ? "" : "https://" + host + path;
}

}  // namespace

void BuglyComponent::OnWake() {
  Instance = this;
  const auto& ids = base::Settings<CrashReportSettings>();
  if (Utility::IsiOS()) {
    _appId = ids.iosAppId;
    _uploadURL = UploadURL(ids.iosUploadHost, "/rqd/pb/sync");
  } else if (Utility::IsAndroid()) {
    _uploadURL = UploadURL(ids.androidUploadHost, "/rqd/pb/async");
    // The Amazon test comes first, then Huawei; other Android builds take the general id.
    _appId = Utility::IsAmazon()   ? ids.amazonAppId
             : Utility::IsHuaWei() ? ids.huaweiAppId
                                   : ids.androidAppId;
  }
}

void BuglyComponent::OnStart() {
  if (_appId.empty()) return;
  auto& reports = vendor::CrashReports::Instance();
  reports.SetDebugMode(!GameSettings::IsRelease());
  const auto stored = engine::Preferences::GetString(BuglyUserIDKey);
  // A stored id wins over the device's identifier, which serves until SetUserID has saved one.
  const std::string user = stored ? *stored : DeviceInfo::GetDeviceUniqueIdentifier();
  reports.Start(_appId,
                {.channel = GameSettings::GetCurrentLanguage(),
                 .version = GameSettings::GetVersion(),
                 .userId = user,
                 .delaySeconds = 0},
                kExceptionLevel, _uploadURL);
}

// An empty id is refused before the write, so it can't replace the one that the next start will
// read.
void BuglyComponent::SetUserID(const std::string& uid) {
  if (_appId.empty() || uid.empty()) return;
  vendor::CrashReports::Instance().SetUserId(uid);
  engine::Preferences::SetString(BuglyUserIDKey, uid);
}

}  // namespace Game
