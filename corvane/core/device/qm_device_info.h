// How the SDK describes the device and the app to the log server: the device, processor, memory,
// screen and application records, built anew on each call, and the values that cannot change
// while the process lives (API level, processor architecture, version name and code, navigation
// bar, device id), each computed once on first demand and shared as one task, failure included.
//
// The device id is the log server's: the device's identifiers go to "verify_device", again and
// again until the server accepts them, and its answer is kept on the Android side for the next
// launch.
//
// Every operation may be called from any thread; the engine and bridge calls run on the main
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "corvane/proto/messages.h"
#include "platform/base/data/bytes.h"
#include "platform/base/tasks/task.h"

namespace quenmoor::corvane::proto {
class CPUInfo;
class MemoryInfo;
class ScreenInfo;
}  // namespace quenmoor::corvane::proto

namespace QuenMoor::CorVane::Core {

class QMDeviceInfo {
 public:
  template <class T>
  using Record = std::shared_ptr<T>;
  using DeviceIDProvider = std::function<std::string()>;

  static base::Task<std::string> DeviceID();
  static base::Task<std::string> CPUArchType();
  static base::Task<int32_t> AndroidSDKInt();
  static base::Task<std::optional<std::string>> ApplicationVersionName();
  static base::Task<int64_t> ApplicationVersionCode();
  static base::Task<bool> HasNavigationBar();

  static base::Task<Record<Quenmoor::Corvane::Proto::DeviceInfo>> GetDeviceInfo();
  static base::Task<Record<Quenmoor::Corvane::Proto::CPUInfo>> GetCPUInfo();
  static base::Task<Record<Quenmoor::Corvane::Proto::MemoryInfo>> GetMemoryInfo();
  static base::Task<Record<Quenmoor::Corvane::Proto::ScreenInfo>> GetScreenInfo();
  static base::Task<Record<Quenmoor::Corvane::Proto::AppInfo>> GetAppInfo();
  static base::Task<std::string> ReadApplicationMetaData(std::string name,
                                                         std::string defaultValue);

  // Matters only before the first read of DeviceID: a provider that gives a non-empty text
  // supplies the id, with no verification.
  static void SetDeviceIDProvider(DeviceIDProvider provider);

  // The computations behind the values; read the values instead.
  static base::Task<std::string> GetDeviceID();
  static base::Task<std::string> GetCPUArchType();
  static base::Task<int32_t> GetAndroidSDKInt();
  static base::Task<std::optional<std::string>> GetApplicationVersionName();
  static base::Task<int64_t> GetApplicationVersionCode();
  static base::Task<bool> GetHasNavigationBar();
  static base::Task<std::string> GetDeviceIDForAndroid();
  // Posts the encoded request until the server accepts it; the waits grow by 10 s each time.
  static base::Task<std::string> RequestVerifiedDeviceID(base::Bytes data);
};

}  // namespace QuenMoor::CorVane::Core
