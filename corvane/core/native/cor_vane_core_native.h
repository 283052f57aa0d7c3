// The SDK core's bridge to its Android side: version and meta-data of the application, the
// navigation bar, the attribution and advertising ids, hardware facts, the device id kept between
// launches, and the device's uptime.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/android/java.h"

namespace QuenMoor::CorVane::Core {

class ICorVaneCoreNative {
 public:
  using Text = std::optional<std::string>;  // a Java null is nullopt

  virtual ~ICorVaneCoreNative() = default;
  virtual Text GetApplicationVersionName() = 0;
  virtual int64_t GetApplicationVersionCode() = 0;
  virtual Text ReadApplicationMetaData(const std::string& name) = 0;
  virtual int64_t GetUptime() = 0;  // ms since the device booted, sleep included
  virtual bool GetHasNavigationBar() = 0;
  virtual Text GetAdjustId() = 0;
  virtual Text GetAdverticingIdInfo() = 0;  // a JSON object with "advertisingId"
  virtual Text GetHardwareInfo() = 0;       // a JSON object of the build properties
  virtual Text GetCachedDeviceId() = 0;
  virtual void SetCachedDeviceId(const std::string& deviceId) = 0;
};

// Static calls on the SDK's Java class and the platform's; any thread.
class CorVaneCoreNativeAndroidImpl : public ICorVaneCoreNative {
 public:
  static constexpr const char* CorVaneCoreNativeClassName =
      "com.quenmoor.corvane.core.CorVaneCoreNative";
  static constexpr const char* android_os_SystemClock = "android.os.SystemClock";
  static constexpr const char* getApplicationVersionName = "getApplicationVersionName";
  static constexpr const char* getApplicationVersionCode = "getApplicationVersionCode";
  static constexpr const char* readApplicationMetaData = "readApplicationMetaData";
  static constexpr const char* hasNavigationBar = "hasNavigationBar";
  static constexpr const char* elapsedRealtime = "elapsedRealtime";
  static constexpr const char* getAdjustId = "getAdjustId";
  static constexpr const char* getAdvertisingIdInfo = "getAdvertisingIdInfo";
  static constexpr const char* getHardwareInfo = "getHardwareInfo";
  static constexpr const char* getCachedDeviceId = "getCachedDeviceId";
  static constexpr const char* setCachedDeviceId = "setCachedDeviceId";

  Text GetApplicationVersionName() override;
  int64_t GetApplicationVersionCode() override;
  Text ReadApplicationMetaData(const std::string& name) override;
  int64_t GetUptime() override;
  bool GetHasNavigationBar() override;
  Text GetAdjustId() override;
  Text GetAdverticingIdInfo() override;
  Text GetHardwareInfo() override;
  Text GetCachedDeviceId() override;
  void SetCachedDeviceId(const std::string& deviceId) override;

 private:
  // The statistics stamp every record with the uptime, so its method is looked up once.
  std::once_flag _uptimeFound;
  std::optional<android::JavaStaticMethod> _uptime;
};

// Fixed answers for running inside the authoring tool; the device id lives in the preferences.
// Main thread only, as the preferences are.
class CorVaneCoreNativeEditorImpl : public ICorVaneCoreNative {
 public:
  static constexpr const char* kDeviceIdKey = "__QM_DEVICE_ID__";

  Text GetApplicationVersionName() override { return "0.0.1"; }
  int64_t GetApplicationVersionCode() override { return 1; }
  Text ReadApplicationMetaData(const std::string& name) override;
  int64_t GetUptime() override;  // the wall clock in Unix ms, not an uptime
  bool GetHasNavigationBar() override { return false; }
  Text GetAdjustId() override { return ""; }
  Text GetAdverticingIdInfo() override { return ""; }
  Text GetHardwareInfo() override { return ""; }
  Text GetCachedDeviceId() override;
  void SetCachedDeviceId(const std::string& deviceId) override;
};

class CorVaneCoreNative {
 public:
  // The Android bridge, made on first use in the singleton registry.
  static std::shared_ptr<ICorVaneCoreNative> Instance();
};

}  // namespace QuenMoor::CorVane::Core
