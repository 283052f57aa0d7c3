#include "corvane/core/device/qm_device_info.h"

#include <cctype>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/device/qm_lazy_data.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/native/cor_vane_core_native.h"
#include "corvane/core/native/qm_native_utils.h"
#include "corvane/core/request/qm_proto_utils.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/data/json.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/engine/device/application.h"
#include "platform/vendor/attribution.h"

namespace QuenMoor::CorVane::Core {
namespace {

namespace Proto = Quenmoor::Corvane::Proto;
using base::Task;

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<QMDeviceInfo>()->WithPrefixTag("CorVane");
  return s_logger;
}

template <class T>
void Register(QMLazyData& store, const std::string& key, Task<T> (*compute)()) {
  store.AddLazy<Task<T>>(key, std::function<Task<T>()>(compute));
}

struct DeviceInfoState {
  DeviceInfoState() {
    Register(s_lazyData, "deviceID", &QMDeviceInfo::GetDeviceID);
    Register(s_lazyData, "cpuArchType", &QMDeviceInfo::GetCPUArchType);
    Register(s_lazyData, "androidSDKInt", &QMDeviceInfo::GetAndroidSDKInt);
    Register(s_lazyData, "applicationVersionName", &QMDeviceInfo::GetApplicationVersionName);
    Register(s_lazyData, "applicationVersionCode", &QMDeviceInfo::GetApplicationVersionCode);
    Register(s_lazyData, "hasNavigationBar", &QMDeviceInfo::GetHasNavigationBar);
  }

  QMLazyData s_lazyData;
  std::mutex lock;
  QMDeviceInfo::DeviceIDProvider s_deviceIDFactory;
};

DeviceInfoState& State() { return base::Global<DeviceInfoState>(); }

template <class T>
Task<T> Lazy(const std::string& key) {
  return State().s_lazyData.Get<Task<T>>(key);
}

// The first step of every computation: the engine and the bridge are called on the main thread.
Task<> OnMainThread() {
  if (!AsyncUtils::IsInMainThread()) co_await Awaiters::WaitForMainThread();
}

bool ContainsArm(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find("ARM") != std::string::npos;
}

int64_t Truncated(double value) { return static_cast<int64_t>(value); }

// The text value of a key of a JSON object; absent for a missing key or a null. Any other kind
// of value throws, as does a document that is not an object.
std::optional<std::string> TextOf(const base::Value& document, const std::string& key) {
  const base::Map& object = document.AsMap();
  const auto found = object.find(key);
  if (found == object.end() || found->second.IsNull()) return std::nullopt;
  return found->second.AsString();
}

}  // namespace

Task<std::string> QMDeviceInfo::DeviceID() { return Lazy<std::string>("deviceID"); }
Task<std::string> QMDeviceInfo::CPUArchType() { return Lazy<std::string>("cpuArchType"); }
Task<int32_t> QMDeviceInfo::AndroidSDKInt() { return Lazy<int32_t>("androidSDKInt"); }
Task<std::optional<std::string>> QMDeviceInfo::ApplicationVersionName() {
  return Lazy<std::optional<std::string>>("applicationVersionName");
}
Task<int64_t> QMDeviceInfo::ApplicationVersionCode() {
  return Lazy<int64_t>("applicationVersionCode");
}
Task<bool> QMDeviceInfo::HasNavigationBar() { return Lazy<bool>("hasNavigationBar"); }

void QMDeviceInfo::SetDeviceIDProvider(DeviceIDProvider provider) {
  DeviceInfoState& state = State();
  std::lock_guard lock(state.lock);
  state.s_deviceIDFactory = std::move(provider);
}

Task<int32_t> QMDeviceInfo::GetAndroidSDKInt() {
  co_await OnMainThread();
  co_return QMNativeUtils::WrapJNIHandle("android.os.Build$VERSION", [](android::JavaClass& type) {
    return type.GetStaticField<int32_t>("SDK_INT", "I");
  });
}

Task<std::string> QMDeviceInfo::GetCPUArchType() {
  co_await OnMainThread();
  constexpr bool k64Bits = sizeof(void*) == 8;
  if (ContainsArm(engine::Application::Facts().processorType)) co_return k64Bits ? "ARM64" : "ARM";
  co_return k64Bits ? "x86_64" : "x86";
}

Task<std::optional<std::string>> QMDeviceInfo::GetApplicationVersionName() {
  co_await OnMainThread();
  co_return CorVaneCoreNative::Instance()->GetApplicationVersionName();
}

Task<int64_t> QMDeviceInfo::GetApplicationVersionCode() {
  co_await OnMainThread();
  co_return CorVaneCoreNative::Instance()->GetApplicationVersionCode();
}

Task<bool> QMDeviceInfo::GetHasNavigationBar() {
  co_await OnMainThread();
  co_return CorVaneCoreNative::Instance()->GetHasNavigationBar();
}

Task<std::string> QMDeviceInfo::ReadApplicationMetaData(std::string name,
                                                        std::string defaultValue) {
  co_await OnMainThread();
  co_return CorVaneCoreNative::Instance()->ReadApplicationMetaData(name).value_or(defaultValue);
}

Task<QMDeviceInfo::Record<Proto::DeviceInfo>> QMDeviceInfo::GetDeviceInfo() {
  co_await OnMainThread();
  const auto& facts = engine::Application::Facts();
  auto info = std::make_shared<Proto::DeviceInfo>();
  info->set_osversion(Proto::ValidText(facts.operatingSystem));
  info->set_model(Proto::ValidText(facts.deviceModel));
  info->set_product("");
  info->set_sdkint(static_cast<uint32_t>(co_await AndroidSDKInt()));
  info->set_ostype(Proto::OSTypeAndroid);
  info->set_idfv("N/A");
  info->set_brand("");
  info->set_rom("");
  *info->mutable_cpuinfo() = *co_await GetCPUInfo();
  *info->mutable_memoryinfo() = *co_await GetMemoryInfo();
  *info->mutable_screeninfo() = *co_await GetScreenInfo();
  co_return info;
}

Task<QMDeviceInfo::Record<Proto::CPUInfo>> QMDeviceInfo::GetCPUInfo() {
  co_await OnMainThread();
  const auto& facts = engine::Application::Facts();
  auto info = std::make_shared<Proto::CPUInfo>();
  info->set_hardware("");
  info->set_corenum(facts.processorCount);
  info->set_maxfreq(static_cast<int64_t>(facts.processorFrequency) << 20);
  info->set_archtype(Proto::ValidText(co_await CPUArchType()));
  info->set_minfreq(0);
  info->set_feature("");
  co_return info;
}

Task<QMDeviceInfo::Record<Proto::MemoryInfo>> QMDeviceInfo::GetMemoryInfo() {
  co_await OnMainThread();
  auto info = std::make_shared<Proto::MemoryInfo>();
  info->set_memtotal(engine::Application::Facts().systemMemory);
  info->set_memfree(0);
  info->set_memfreq(0);
  info->set_memmodel("");
  co_return info;
}

Task<QMDeviceInfo::Record<Proto::ScreenInfo>> QMDeviceInfo::GetScreenInfo() {
  co_await OnMainThread();
  const auto& facts = engine::Application::Facts();
  const base::Rect safeArea = engine::Application::SafeArea();
  const double width = facts.screenWidth, height = facts.screenHeight;
  auto info = std::make_shared<Proto::ScreenInfo>();
  info->set_realreswidth(0);
  info->set_realresheight(0);
  info->set_reswidth(Truncated(width));
  info->set_resheight(Truncated(height));
  info->set_densitydpi(Truncated(facts.screenDpi));
  // The safe area's origin is the bottom left corner, so its top is its bottom plus its height.
  info->set_insetleft(Truncated(safeArea.x));
  info->set_insettop(Truncated(static_cast<double>(safeArea.y) + safeArea.height));
  info->set_insetwidth(Truncated(safeArea.width));
  info->set_insetheight(Truncated(safeArea.height));
  info->set_hascutout(!(safeArea.width == width && safeArea.height == height));
  info->set_hasnavigationbar(co_await HasNavigationBar());
  co_return info;
}

Task<QMDeviceInfo::Record<Proto::AppInfo>> QMDeviceInfo::GetAppInfo() {
  auto info = std::make_shared<Proto::AppInfo>();
  info->set_versioncode(co_await ApplicationVersionCode());
  info->set_versionname(Proto::ValidText((co_await ApplicationVersionName()).value_or("")));
  info->set_revision("");
  info->set_channelid(Proto::ValidText(co_await ReadApplicationMetaData("qm_channel", "unknown")));
  co_return info;
}

Task<std::string> QMDeviceInfo::GetDeviceID() {
  co_await OnMainThread();
  DeviceIDProvider provider;
  {
    DeviceInfoState& state = State();
    std::lock_guard lock(state.lock);
    provider = state.s_deviceIDFactory;
  }
  if (provider) {
    std::string provided = provider();
    if (!provided.empty()) co_return provided;
  }
  co_return co_await GetDeviceIDForAndroid();
}

Task<std::string> QMDeviceInfo::GetDeviceIDForAndroid() {
  co_await OnMainThread();
  const auto native = CorVaneCoreNative::Instance();
  const std::optional<std::string> cached = native->GetCachedDeviceId();

  Proto::LogSrvVerifyDeviceIDReq request;
  request.set_ostype(Proto::OSTypeAndroid);
  request.set_osversion(std::to_string(co_await AndroidSDKInt()));
  request.set_deviceid(Proto::ValidText(cached.value_or("")));
  Proto::AndroidParamType& param = *request.mutable_androidparam();
  Proto::DeviceFingerPrint& fingerPrint = *param.mutable_fingerprint();

  const std::string adInfo = native->GetAdverticingIdInfo().value_or("");
  Logger()->Debug("adInfo: " + adInfo);
  if (!adInfo.empty()) {
    const auto advertisingId = TextOf(base::ParseJson(adInfo), "advertisingId");
    if (advertisingId && !advertisingId->empty()) param.set_gaid(Proto::ValidText(*advertisingId));
  }

  // The attribution service knows its own id first; the bridge keeps a copy for when it has none.
  const auto attribution = vendor::Attribution::Current();
  std::string adjustId = attribution ? attribution->GetAdid() : "";
  Logger()->Debug("adjust id from sdk: " + adjustId);
  if (adjustId.empty()) {
    adjustId = native->GetAdjustId().value_or("");
    Logger()->Debug("adjust id from native: " + adjustId);
  }
  if (!adjustId.empty()) param.set_adid(Proto::ValidText(adjustId));

  const std::string hardware = native->GetHardwareInfo().value_or("");
  Logger()->Debug("hardware info: " + hardware);
  std::optional<base::Value> parsed;
  if (!hardware.empty()) {
    try {
      parsed = base::ParseJson(hardware);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // Text that is no JSON at all is left out.
    }
  }
  if (parsed) {
    const auto set = [&](const char* key, auto setter) {
      if (const auto value = TextOf(*parsed, key)) setter(Proto::ValidText(*value));
    };
    set("androidId", [&](std::string text) { param.set_androidid(std::move(text)); });
    set("SERIAL", [&](std::string text) { param.set_buildserial(std::move(text)); });
    set("BOARD", [&](std::string text) { fingerPrint.set_board(std::move(text)); });
    set("BRAND", [&](std::string text) { fingerPrint.set_brand(std::move(text)); });
    set("DEVICE", [&](std::string text) { fingerPrint.set_device(std::move(text)); });
    set("DISPLAY", [&](std::string text) { fingerPrint.set_display(std::move(text)); });
    set("HARDWARE", [&](std::string text) { fingerPrint.set_hardware(std::move(text)); });
    set("MANUFACTURER", [&](std::string text) { fingerPrint.set_manufacturer(std::move(text)); });
    set("MODEL", [&](std::string text) { fingerPrint.set_model(std::move(text)); });
    set("PRODUCT", [&](std::string text) { fingerPrint.set_product(std::move(text)); });
  }
  Logger()->Info([&] { return "request: " + Proto::ToJson(request); });

  std::optional<base::Bytes> data = QMProtoUtils::EncodeMessage(request);
  if (!data) throw base::Error("the device verification request cannot be encoded");
  std::string verified = co_await RequestVerifiedDeviceID(std::move(*data)).ResumeOn(true);
  if (!verified.empty()) native->SetCachedDeviceId(verified);
  co_return verified;
}

Task<std::string> QMDeviceInfo::RequestVerifiedDeviceID(base::Bytes data) {
  co_await Awaiters::WaitForBackgroundThread();
  int delaySeconds = 10;
  // Written by the completion callback on the main thread, read here after the awaiter resumes.
  struct Outcome {
    bool success = false;
    std::string deviceId;
  };
  const auto outcome = std::make_shared<Outcome>();
  const std::string root = CorVaneCoreConfig::CGI_ROOT();
  Logger()->Event("[VerifyDevice] using CGI root -> " + root);
  while (!outcome->success) {
    net::HttpRequest request{.url = root + "/verify_device", .method = "POST", .body = data};
    co_await *IEnumeratorAwaitExtensions::GetAwaiter(
        std::move(request), [outcome](const net::HttpResponse& response) {
          if (response.outcome != net::HttpOutcome::Answered) {
            Logger()->Warn("[VerifyDevice] response is null");
            return;
          }
          // A 304 has no body to read.
          if (!QMProtoUtils::IsSuccessStatus(response.status) || response.status == 304) {
            Logger()->Warn(
                "[VerifyDevice] failed. status code: " + std::to_string(response.status) +
                ", msg: " + QMProtoUtils::StatusMessage(response.statusLine));
            return;
          }
          try {
            Logger()->Debug("[VerifyDevice] response length: " +
                            std::to_string(response.body.size()));
            const auto answer = Proto::Parse<Proto::LogSrvVerifyDeviceIDRsp>(response.body);
            Logger()->Event("[VerifyDevice] response: " + Proto::ToJson(answer));
            if (answer.verifyresult() == Proto::DeviceVerifyResultNew ||
                answer.verifyresult() == Proto::DeviceVerifyResultUpdate) {
              outcome->success = true;
              outcome->deviceId = answer.deviceid();
            }
          } catch (const std::exception& error) {
            Logger()->Warn(error);
          }
        });
    if (outcome->success) break;
    Logger()->Info("[VerifyDevice] next attempt in " + std::to_string(delaySeconds) + " s");
    co_await base::Delay(delaySeconds);
    delaySeconds += 10;
  }
  co_return outcome->deviceId;
}

}  // namespace QuenMoor::CorVane::Core
