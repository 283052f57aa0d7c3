#include "platform/android/android_settings.h"
#include "platform/base/types/registry.h"

namespace android {

void DescribeAndroid(base::Registry& types) {
  using S = AndroidSettings;
  types.Settings<S>("android")
      .Field("versionCode", &S::versionCode)
      .Field("metaData", &S::metaData)
      .Field("hasNavigationBar", &S::hasNavigationBar)
      .Field("adjustId", &S::adjustId)
      .Field("advertisingId", &S::advertisingId)
      .Field("hardware", &S::hardware)
      .Field("installedApps", &S::installedApps)
      .Field("notificationsEnabled", &S::notificationsEnabled)
      .Field("systemVersion", &S::systemVersion)
      .Field("launchData", &S::launchData)
      .Field("publicParam", &S::publicParam)
      .Field("socialUserId", &S::socialUserId)
      .Field("deferredAppLink", &S::deferredAppLink);
}

}  // namespace android
