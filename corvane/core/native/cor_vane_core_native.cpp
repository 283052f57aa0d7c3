/*
 * Turns queries into static Java calls: a method name and a JNI descriptor go through
 * QMNativeUtils::WrapJNIHandle, which finds the class and keeps the thread attached until the call
 * is over. GetUptime takes its own path, because it keeps the looked-up method between calls. The
 * editor variant touches no Java; it makes a device id when none is stored and keeps it in the
 * preferences, where SetCachedDeviceId can replace it. Instance hands out the Android variant.
 */
#include "corvane/core/native/cor_vane_core_native.h"

#include <random>

#include "corvane/core/native/qm_native_utils.h"
#include "corvane/core/pool/qm_singleton.h"
#include "platform/base/system/clock.h"
#include "platform/engine/device/preferences.h"

namespace QuenMoor::CorVane::Core {
namespace {

using Text = ICorVaneCoreNative::Text;
using Impl = CorVaneCoreNativeAndroidImpl;
// JNI finds a method by name and descriptor together, so this must match the Java declaration: no
// arguments, String result.
constexpr const char* kText = "()Ljava/lang/String;";

Text CallText(const char* method) {
  return QMNativeUtils::WrapJNIHandle(
      Impl::CorVaneCoreNativeClassName,
      [&](android::JavaClass& type) { return type.CallStatic<Text>(method, kText); });
}

}  // namespace

Text Impl::GetApplicationVersionName() { return CallText(getApplicationVersionName); }

int64_t Impl::GetApplicationVersionCode() {
  return QMNativeUtils::WrapJNIHandle(CorVaneCoreNativeClassName, [](android::JavaClass& type) {
    return type.CallStatic<int64_t>(getApplicationVersionCode, "()J");
  });
}

Text Impl::ReadApplicationMetaData(const std::string& name) {
  return QMNativeUtils::WrapJNIHandle(CorVaneCoreNativeClassName, [&](android::JavaClass& type) {
    return type.CallStatic<Text>(readApplicationMetaData, "(Ljava/lang/String;)Ljava/lang/String;",
                                 {name});
  });
}

int64_t Impl::GetUptime() {
  QMNativeUtils::AttachJNI();
  // Declared after the attach, so the matching detach runs on a return and on an exception alike.
  struct Detach {
    ~Detach() { QMNativeUtils::DetachJNI(); }
  } detach;
  // If the lookup throws, the flag stays unset and the next call tries again.
  std::call_once(_uptimeFound, [&] {
    _uptime = android::JavaClass::Find(android_os_SystemClock).StaticMethod(elapsedRealtime, "()J");
  });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): call_once has just set it
  return _uptime->Call<int64_t>();
}

bool Impl::GetHasNavigationBar() {
  return QMNativeUtils::WrapJNIHandle(CorVaneCoreNativeClassName, [](android::JavaClass& type) {
    return type.CallStatic<bool>(hasNavigationBar, "()Z");
  });
}

Text Impl::GetAdjustId() { return CallText(getAdjustId); }
Text Impl::GetAdverticingIdInfo() { return CallText(getAdvertisingIdInfo); }
Text Impl::GetHardwareInfo() { return CallText(getHardwareInfo); }
Text Impl::GetCachedDeviceId() { return CallText(getCachedDeviceId); }

void Impl::SetCachedDeviceId(const std::string& deviceId) {
  QMNativeUtils::WrapJNIHandle(CorVaneCoreNativeClassName, [&](android::JavaClass& type) {
    type.CallStatic<void>(setCachedDeviceId, "(Ljava/lang/String;)V", {deviceId});
  });
}

Text CorVaneCoreNativeEditorImpl::ReadApplicationMetaData(const std::string& name) {
  // Any other name gives an empty string, not nullopt.
  return name == "qm_channel" ? "Editor" : "";
}

int64_t CorVaneCoreNativeEditorImpl::GetUptime() {
  return base::Clock::UtcNow().UnixMilliseconds();
}

Text CorVaneCoreNativeEditorImpl::GetCachedDeviceId() {
  // An empty stored id counts as missing and is replaced below.
  if (auto stored = engine::Preferences::GetString(kDeviceIdKey); stored && !stored->empty()) {
    return stored;
  }
  const auto seed = static_cast<uint32_t>(base::Clock::UtcNow().UnixMilliseconds());
  std::mt19937 generator(seed);
  // Both bounds are inclusive, so the id is a non-negative decimal number of one to ten digits.
  std::string id = std::to_string(std::uniform_int_distribution<int32_t>(0, 2147483646)(generator));
  engine::Preferences::SetString(kDeviceIdKey, id);
  return id;
}

void CorVaneCoreNativeEditorImpl::SetCachedDeviceId(const std::string& deviceId) {
  // An empty id is ignored, and the stored one stays.
  if (!deviceId.empty()) engine::Preferences::SetString(kDeviceIdKey, deviceId);
}

std::shared_ptr<ICorVaneCoreNative> CorVaneCoreNative::Instance() {
  return QMSingleton::GetInstance<CorVaneCoreNativeAndroidImpl>();
}

}  // namespace QuenMoor::CorVane::Core
