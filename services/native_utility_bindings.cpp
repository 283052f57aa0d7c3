#include "platform/base/types/registry.h"
#include "services/native_utility.h"

namespace Framework {

void DescribeNativeUtility(base::Registry& types) {
  using N = NativeUtility;
  types.Statics("Framework.NativeUtility")
      .Static("CopyTextToClipboard", &N::CopyTextToClipboard)
      .Static("GetTextFromClipboard", &N::GetTextFromClipboard)
      .Static("IsAppInstalled", &N::IsAppInstalled)
      .Static("IsNotificationsEnabled", &N::IsNotificationsEnabled)
      .Static("OpenAppSettings", &N::OpenAppSettings)
      .Static("ToStore", &N::ToStore)
      .Static("GetSystemUptime", &N::GetSystemUptime)
      .Static("Vibrate", &N::Vibrate)
      .Static("TerminateApp", &N::TerminateApp)
      .Static("GetSystemVersion", &N::GetSystemVersion)
      .Static("GetOSVersion", &N::GetOSVersion)
      .Static("GetIdfv", &N::GetIdfv)
      .Static("GetDeepLinkURL", &N::GetDeepLinkURL);
}

}  // namespace Framework
