/*
 * Publishes NativeUtility's static functions to the type registry as Framework.NativeUtility, with
 * no object involved. A Names line belongs to the Static line just above it and lists that
 * function's parameters in order, so an entry that moves must take its Names line along.
 */
#include "platform/base/types/registry.h"
#include "services/native_utility.h"

namespace Framework {

void DescribeNativeUtility(base::Registry& types) {
  using N = NativeUtility;
  types.Statics("Framework.NativeUtility")
      .Static("CopyTextToClipboard", &N::CopyTextToClipboard)
      .Names("text")
      .Static("GetTextFromClipboard", &N::GetTextFromClipboard)
      .Static("IsAppInstalled", &N::IsAppInstalled)
      .Names("appName")
      .Static("IsNotificationsEnabled", &N::IsNotificationsEnabled)
      .Static("OpenAppSettings", &N::OpenAppSettings)
      .Static("ToStore", &N::ToStore)
      .Names("appID")
      .Static("GetSystemUptime", &N::GetSystemUptime)
      .Static("Vibrate", &N::Vibrate)
      .Names("timings, amplitudes, repeatIndex, mode")
      .Static("TerminateApp", &N::TerminateApp)
      .Static("GetSystemVersion", &N::GetSystemVersion)
      .Static("GetOSVersion", &N::GetOSVersion)
      .Static("GetIdfv", &N::GetIdfv)
      .Static("GetDeepLinkURL", &N::GetDeepLinkURL);
}

}  // namespace Framework
