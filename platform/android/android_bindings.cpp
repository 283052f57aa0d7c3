#include "platform/android/android_settings.h"
#include "platform/base/types/registry.h"

namespace android {

void DescribeAndroid(base::Registry& types) {
  using S = AndroidSettings;
  // A Doc describes whatever precedes it in the chain, the section first and then the latest
  // field, so a new Field must not be put between a field and its Doc. The keys are plain text:
  // renaming a struct member leaves its key as it was.
  types.Settings<S>("android")
      .Doc("What the Java side answers; on the desktop its stand-ins read it from here.")
      .Field("versionCode", &S::versionCode)
      .Field("metaData", &S::metaData)
      .Doc("The application's meta-data entries; a name that is not here reads as null.")
      .Field("hasNavigationBar", &S::hasNavigationBar)
      .Field("adjustId", &S::adjustId)
      .Doc("The attribution service's device id; empty when it has none.")
      .Field("advertisingId", &S::advertisingId)
      .Doc("Empty when the user has opted out.")
      .Field("hardware", &S::hardware)
      .Doc(
          "The Android id and the build properties by their platform names (\"androidId\", "
          "\"MODEL\"...).")
      .Field("installedApps", &S::installedApps)
      .Doc("The packages installed beside the game.")
      .Field("notificationsEnabled", &S::notificationsEnabled)
      .Doc("Whether the person lets the game notify.")
      .Field("systemVersion", &S::systemVersion)
      .Doc("The system's version text.")
      .Field("launchData", &S::launchData)
      .Doc("The data of the intent that launched the game; null when it came without.")
      .Field("publicParam", &S::publicParam)
      .Doc(
          "The SDK's common report parameters by their Java names (\"appid\", \"QmUid\", "
          "\"Model\"...).")
      .Field("socialUserId", &S::socialUserId)
      .Doc("The social network's user id after a login.")
      .Field("deferredAppLink", &S::deferredAppLink)
      .Doc("The deferred app link that the SDK finds; null when there is none.");
}

}  // namespace android
