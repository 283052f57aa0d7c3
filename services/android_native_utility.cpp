/*
 * Answers the device queries by calling static Java methods through JNI, on classes that the
 * constructor looks up once. Methods are found by name and signature at run time, so the strings
 * here must match the Java side letter for letter; the C++ compiler can't notice a mismatch.
 */
#include "services/android_native_utility.h"

namespace Framework {
namespace {

using android::JavaValue, android::JavaClass;
using Text = std::optional<std::string>;

// JNI signature of a method without parameters that returns a String.
constexpr const char* kText = "()Ljava/lang/String;";

// Keeps an absent text apart from an empty one: no text gives an empty JavaValue, "" gives a
// string.
JavaValue TextValue(const Text& text) {
  if (text) return *text;
  return {};
}

}  // namespace

AndroidNativeUtility::AndroidNativeUtility()
    : UtilityClass(JavaClass::Find("com.quenmoor.lib_utility.Utility")),
      SystemClockClass(JavaClass::Find("android.os.SystemClock")) {}

bool AndroidNativeUtility::IsAppInstalled(const std::string& appName) {
  return UtilityClass.CallStatic<bool>("isAppInstalled", "(Ljava/lang/String;)Z", {appName});
}

bool AndroidNativeUtility::IsNotificationsEnabled() {
  return UtilityClass.CallStatic<bool>("isNotificationsEnabled", "()Z");
}

void AndroidNativeUtility::OpenAppSettings() {
  UtilityClass.CallStatic<void>("openAppSettings", "()V");
}

void AndroidNativeUtility::ToStore(const std::string&) {
  UtilityClass.CallStatic<void>("toStore", "()V");
}

void AndroidNativeUtility::CopyTextToClipboard(const Text& text) {
  UtilityClass.CallStatic<void>("copyTextToClipboard", "(Ljava/lang/String;)V", {TextValue(text)});
}

Text AndroidNativeUtility::GetTextFromClipboard() {
  return UtilityClass.CallStatic<Text>("getTextFromClipboard", kText);
}

double AndroidNativeUtility::GetSystemUptime() {
  // Android counts this clock in milliseconds since boot, sleep included, so 90 seconds give
  // 90000.0.
  return static_cast<double>(SystemClockClass.CallStatic<int64_t>(ElapsedRealtimeFuncName, "()J"));
}

void AndroidNativeUtility::Vibrate(const std::optional<std::vector<int64_t>>& timings,
                                   const std::vector<int64_t>& amplitudes, int repeat, int) {
  std::vector<int32_t> narrowed;
  narrowed.reserve(amplitudes.size());
  for (const int64_t amplitude : amplitudes) {
    // The signature below wants an int array, so each amplitude keeps its low 32 bits: 255 stays
    // 255, and 4294967295 becomes -1.
    narrowed.push_back(static_cast<int32_t>(static_cast<uint32_t>(amplitude)));
  }
  // Stays an empty value when the caller gives no timings.
  JavaValue pattern;
  if (timings) pattern = *timings;
  UtilityClass.CallStatic<void>(VibrateFuncName, "([J[II)V",
                                {std::move(pattern), std::move(narrowed), int32_t{repeat}});
}

void AndroidNativeUtility::TerminateApp() { UtilityClass.CallStatic<void>("terminateApp", "()V"); }

std::string AndroidNativeUtility::GetSystemVersion() {
  // An integer as text. The Java method called getSystemVersion serves GetOSVersion instead, so
  // don't pair them by name.
  return std::to_string(UtilityClass.CallStatic<int32_t>("getAndroidVersion", "()I"));
}

Text AndroidNativeUtility::GetOSVersion() {
  return UtilityClass.CallStatic<Text>("getSystemVersion", kText);
}

Text AndroidNativeUtility::GetDeepLinkURL() {
  const auto activity = JavaClass::Find("com.quenmoor.client.GameActivity")
                            .GetStaticField<std::shared_ptr<android::JavaObject>>(
                                "currentActivity", "Lcom/quenmoor/client/GameActivity;");
  // There may be no current activity, and then there is no link to ask for.
  if (!activity) return std::nullopt;
  return activity->Call<Text>("getInentDataString", kText);
}

}  // namespace Framework
