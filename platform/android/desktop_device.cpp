#include "platform/android/desktop_device.h"

#include <algorithm>

#include "platform/android/android_settings.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/application.h"

namespace android {
namespace {

const AndroidSettings& Android() { return base::Settings<AndroidSettings>(); }

std::optional<std::string> Text(const JavaValue& value) {
  return JavaAs<std::optional<std::string>>(value);
}

// Returns the empty value because a "V" signature accepts nothing else as its result.
JavaValue Recorded(const char* request) {
  DesktopDevice::Instance().Record(request);
  return {};
}

}  // namespace

DesktopDevice& DesktopDevice::Instance() { return base::Global<DesktopDevice>(); }

void DesktopDevice::SetClipboard(std::string text) {
  std::lock_guard lock(_lock);
  _clipboard = std::move(text);
}

// Hands back a copy made under the lock, so a later SetClipboard on another thread cannot change
// the text while the caller reads it.
std::string DesktopDevice::Clipboard() const {
  std::lock_guard lock(_lock);
  return _clipboard;
}

void DesktopDevice::Record(const std::string& request) {
  std::lock_guard lock(_lock);
  _requests.push_back(request);
}

void DesktopDevice::RecordVibration(Vibration vibration) {
  std::lock_guard lock(_lock);
  _vibrations.push_back(std::move(vibration));
}

std::vector<std::string> DesktopDevice::Requests() const {
  std::lock_guard lock(_lock);
  return _requests;
}

std::vector<Vibration> DesktopDevice::Vibrations() const {
  std::lock_guard lock(_lock);
  return _vibrations;
}

void detail::DefineDeviceClasses(const DefineClass& define) {
  define("com.quenmoor.lib_utility.Utility")
      .Static("copyTextToClipboard", "(Ljava/lang/String;)V",
              [](const JavaArgs& arguments) -> JavaValue {
                // A null Java string empties the clipboard.
                DesktopDevice::Instance().SetClipboard(Text(arguments[0]).value_or(""));
                return {};
              })
      .Static("getTextFromClipboard", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue { return DesktopDevice::Instance().Clipboard(); })
      .Static("isAppInstalled", "(Ljava/lang/String;)Z",
              [](const JavaArgs& arguments) -> JavaValue {
                const auto name = Text(arguments[0]);
                const auto& apps = Android().installedApps;
                // A null name answers false and is never dereferenced. Otherwise the package name
                // must match an entry exactly, case included.
                return name && std::find(apps.begin(), apps.end(), *name) != apps.end();
              })
      .Static("isNotificationsEnabled", "()Z",
              [](const JavaArgs&) -> JavaValue { return Android().notificationsEnabled; })
      .Static("openAppSettings", "()V",
              [](const JavaArgs&) -> JavaValue { return Recorded("openAppSettings"); })
      .Static("toStore", "()V", [](const JavaArgs&) -> JavaValue { return Recorded("toStore"); })
      .Static("vibrate", "([J[II)V",
              [](const JavaArgs& arguments) -> JavaValue {
                // Null arrays arrive as empty vectors, so timings and amplitudes may be empty or
                // differ in length here; they are recorded as given.
                DesktopDevice::Instance().RecordVibration(
                    {JavaAs<std::vector<int64_t>>(arguments[0]),
                     JavaAs<std::vector<int32_t>>(arguments[1]), JavaAs<int32_t>(arguments[2])});
                return {};
              })
      // The process ends as a phone's would, only in order: at the end of the frame.
      .Static("terminateApp", "()V",
              [](const JavaArgs&) -> JavaValue {
                // Recorded before quitting, so the request is already visible when the shutdown
                // begins.
                Recorded("terminateApp");
                engine::Application::Quit(0);
                return {};
              })
      .Static("getAndroidVersion", "()I",
              [](const JavaArgs&) -> JavaValue {
                // An "I" result must be held as int32_t, or the result check throws.
                return static_cast<int32_t>(engine::Application::Facts().apiLevel);
              })
      .Static("getSystemVersion", "()Ljava/lang/String;", [](const JavaArgs&) -> JavaValue {
        // An absent version answers null, which differs from a version set to empty text.
        if (const auto& version = Android().systemVersion) return *version;
        return {};
      });

  // The game's one activity, which the launch intent reached.
  constexpr const char* kActivity = "com.quenmoor.client.GameActivity";
  define(kActivity)
      .Member("getInentDataString", "()Ljava/lang/String;",
              [](JavaObject&, const JavaArgs&) -> JavaValue {
                if (const auto& data = Android().launchData) return *data;
                return {};
              })
      .StaticField("currentActivity", "Lcom/quenmoor/client/GameActivity;", [] {
        // The class is looked up when the field is read, since the registry is still being filled
        // while this function runs. Each read makes a new object, so two reads give different
        // pointers.
        return JavaValue(
            std::make_shared<JavaObject>(StandIns::Find(kActivity), std::make_shared<int>(0)));
      });
}

}  // namespace android
