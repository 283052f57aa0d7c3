#include "platform/android/stand_ins.h"

#include <atomic>
#include <mutex>

#include "platform/android/android_settings.h"
#include "platform/android/desktop_device.h"
#include "platform/base/data/json.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/application.h"

namespace android {
namespace {

namespace files = base::files;
namespace paths = base::paths;

constexpr const char* kHardwareKeys[] = {"androidId", "SERIAL",  "BOARD",    "BRAND",
                                         "DEVICE",    "DISPLAY", "HARDWARE", "MANUFACTURER",
                                         "MODEL",     "PRODUCT"};

struct Registry {
  std::shared_mutex lock;
  std::map<std::string, std::shared_ptr<StandInClass>> classes;
  std::atomic<bool> filled = false;
};

StandInClass& DefineIn(Registry& registry, const std::string& name) {
  std::unique_lock lock(registry.lock);
  auto& type = registry.classes[name];
  if (!type) type = std::make_shared<StandInClass>(name);
  return *type;
}

const AndroidSettings& Android() { return base::Settings<AndroidSettings>(); }

// Where the SDK's Java side keeps the device id: the application's private storage, which
// outlives the process as it would on a device.
std::string CachedDeviceIdPath() {
  return paths::Join(engine::Application::Facts().persistentDataPath,
                     "android/corvane_cached_device_id");
}

void DefineSystemClasses(Registry& registry) {
  DefineIn(registry, "android.os.SystemClock")
      .Static("elapsedRealtime", "()J",
              [](const JavaArgs&) -> JavaValue { return base::Clock::UptimeMilliseconds(); });
  DefineIn(registry, "android.os.Build$VERSION").StaticField("SDK_INT", "I", []() -> JavaValue {
    return static_cast<int32_t>(engine::Application::Facts().apiLevel);
  });
}

void DefineSdkClass(Registry& registry) {
  DefineIn(registry, "com.quenmoor.corvane.core.CorVaneCoreNative")
      .Static("getApplicationVersionName", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue { return engine::Application::Facts().version; })
      .Static("getApplicationVersionCode", "()J",
              [](const JavaArgs&) -> JavaValue { return Android().versionCode; })
      .Static("readApplicationMetaData", "(Ljava/lang/String;)Ljava/lang/String;",
              [](const JavaArgs& arguments) -> JavaValue {
                const auto name = JavaAs<std::optional<std::string>>(arguments[0]);
                const auto& entries = Android().metaData;
                const auto found = name ? entries.find(*name) : entries.end();
                if (found == entries.end()) return {};
                return found->second;
              })
      .Static("hasNavigationBar", "()Z",
              [](const JavaArgs&) -> JavaValue { return Android().hasNavigationBar; })
      .Static("getAdjustId", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue { return Android().adjustId; })
      .Static("getAdvertisingIdInfo", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue {
                return base::ToJson(base::Value(std::map<std::string, std::string>{
                    {"advertisingId", Android().advertisingId}}));
              })
      .Static("getHardwareInfo", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue {
                std::map<std::string, std::string> info;
                for (const char* key : kHardwareKeys) {
                  const auto found = Android().hardware.find(key);
                  info[key] = found == Android().hardware.end() ? "" : found->second;
                }
                return base::ToJson(base::Value(info));
              })
      .Static("getCachedDeviceId", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue {
                const std::string path = CachedDeviceIdPath();
                if (!files::IsFile(path)) return {};
                return files::Read(path);
              })
      .Static("setCachedDeviceId", "(Ljava/lang/String;)V",
              [](const JavaArgs& arguments) -> JavaValue {
                const std::string path = CachedDeviceIdPath();
                const auto id = JavaAs<std::optional<std::string>>(arguments[0]);
                if (!id) {
                  files::Remove(path);
                } else {
                  files::CreateFolders(paths::Folder(path));
                  files::Write(path, *id);
                }
                return {};
              });
}

Registry& TheRegistry() {
  Registry& registry = base::Global<Registry>();
  // The platform's classes are defined on first use, so that they come back after a reset.
  static std::mutex filling;
  if (registry.filled) return registry;
  std::lock_guard lock(filling);
  if (!registry.filled) {
    DefineSystemClasses(registry);
    DefineSdkClass(registry);
    const detail::DefineClass define = [&registry](const std::string& name) -> StandInClass& {
      return DefineIn(registry, name);
    };
    detail::DefineDeviceClasses(define);
    detail::DefineMakerSdkClasses(define);
    registry.filled = true;
  }
  return registry;
}

}  // namespace

StandInClass& StandInClass::Static(const std::string& name, const std::string& signature,
                                   StaticMethod call) {
  _statics[name + signature] = std::move(call);
  return *this;
}

StandInClass& StandInClass::StaticField(const std::string& name, const std::string& signature,
                                        Getter get) {
  _staticFields[name + signature] = std::move(get);
  return *this;
}

StandInClass& StandInClass::Constructs(const std::string& signature, Constructor make) {
  _constructors[signature] = std::move(make);
  return *this;
}

StandInClass& StandInClass::Member(const std::string& name, const std::string& signature,
                                   Method call) {
  _members[name + signature] = std::move(call);
  return *this;
}

StandInClass& StandInClass::Field(const std::string& name, const std::string& signature, Method get,
                                  Method set) {
  _members["get " + name + signature] = std::move(get);
  if (set) _members["set " + name + signature] = std::move(set);
  return *this;
}

template <class Map>
static auto FindIn(const Map& map, const std::string& key) -> decltype(&map.begin()->second) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

const StandInClass::StaticMethod* StandInClass::FindStatic(const std::string& key) const {
  return FindIn(_statics, key);
}
const StandInClass::Getter* StandInClass::FindStaticField(const std::string& key) const {
  return FindIn(_staticFields, key);
}
const StandInClass::Constructor* StandInClass::FindConstructor(const std::string& key) const {
  return FindIn(_constructors, key);
}
const StandInClass::Method* StandInClass::FindMember(const std::string& key) const {
  return FindIn(_members, key);
}

StandInClass& StandIns::Define(const std::string& name) { return DefineIn(TheRegistry(), name); }

std::shared_ptr<const StandInClass> StandIns::Find(const std::string& name) {
  Registry& registry = TheRegistry();
  std::shared_lock lock(registry.lock);
  const auto found = registry.classes.find(name);
  return found == registry.classes.end() ? nullptr : found->second;
}

}  // namespace android
