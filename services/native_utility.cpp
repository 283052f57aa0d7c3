/*
 * Forwards the static device calls to a single platform object and evens out the values that may
 * be missing. Every call but GetIdfv goes through Native(), which makes the Android implementation
 * the first time it is needed. Optional results become plain text here, so callers get no nulls.
 */
#include "services/native_utility.h"

#include "platform/base/system/global.h"
#include "platform/base/types/errors.h"
#include "services/android_native_utility.h"

namespace Framework {
namespace {

// Owns the implementation, so the reference that Native() gives out is good only as long as this
// slot lives.
struct Implementation {
  std::unique_ptr<INativeUtility> native;
};

}  // namespace

INativeUtility& NativeUtility::Native() {
  auto& slot = base::Global<Implementation>().native;
  if (!slot) slot = std::make_unique<AndroidNativeUtility>();
  return *slot;
}

void NativeUtility::CopyTextToClipboard(const std::optional<std::string>& text) {
  Native().CopyTextToClipboard(text);
}

std::string NativeUtility::GetTextFromClipboard() {
  // Callers can't tell an empty clipboard text from none at all.
  return Native().GetTextFromClipboard().value_or("");
}

bool NativeUtility::IsAppInstalled(const std::string& appName) {
  return Native().IsAppInstalled(appName);
}

bool NativeUtility::IsNotificationsEnabled() { return Native().IsNotificationsEnabled(); }

void NativeUtility::OpenAppSettings() { Native().OpenAppSettings(); }

void NativeUtility::ToStore(const std::string& appID) { Native().ToStore(appID); }

double NativeUtility::GetSystemUptime() { return Native().GetSystemUptime(); }

void NativeUtility::Vibrate(const std::optional<std::vector<int64_t>>& timings,
                            const std::optional<std::vector<int64_t>>& amplitudes, int repeat,
                            int mode) {
  // The implementation takes a plain list of amplitudes, so a missing one has to stop here;
  // missing timings are passed on as they are.
  if (!amplitudes)
    throw base::Error("NativeUtility.Vibrate needs amplitudes, an empty list at least");
  Native().Vibrate(timings, *amplitudes, repeat, mode);
}

void NativeUtility::TerminateApp() { Native().TerminateApp(); }

std::string NativeUtility::GetSystemVersion() { return Native().GetSystemVersion(); }

std::string NativeUtility::GetOSVersion() { return Native().GetOSVersion().value_or("1"); }

std::string NativeUtility::GetIdfv() { return ""; }

std::string NativeUtility::GetDeepLinkURL() { return Native().GetDeepLinkURL().value_or(""); }

}  // namespace Framework
