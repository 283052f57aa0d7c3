#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"

namespace kq::ulib {

void AddDeviceFacts(base::ClassBuilder<void>& statics);

namespace {

void DescribeGID(base::Registry& types) {
  auto gid = types.Statics("kq.ulib.GID");
#define KQ_ULIB_CONSTANT(name, ...) gid.Constant(#name, GID::name);
  KQ_NOTICES(KQ_ULIB_CONSTANT)
  KQ_EVENTS(KQ_ULIB_CONSTANT)
  KQ_CODES(KQ_ULIB_CONSTANT)
  KQ_LOADER_TYPES(KQ_ULIB_CONSTANT)
  KQ_ULIB_NAMES(KQ_ULIB_CONSTANT)
  KQ_ULIB_LOADER_TYPES(KQ_ULIB_CONSTANT)
  KQ_ULIB_HIDE_REASONS(KQ_ULIB_CONSTANT)
  KQ_ULIB_TWEEN_KEYS(KQ_ULIB_CONSTANT)
#undef KQ_ULIB_CONSTANT
}

void DescribeUtilEngine(base::Registry& types) {
  using U = UtilEngine;
  auto util = types.Statics("kq.ulib.UtilEngine");
  AddDeviceFacts(util);
  util.Constant("ConfigName", std::string(U::ConfigName))
      .StaticProperty("RegUncompress", [] { return U::RegUncompress(); })
      .StaticProperty("RegAtlas", [] { return U::RegAtlas(); })
      .Static("CallByMainThread",
              [](const base::Function& handler, base::Args) {
                U::CallByMainThread(handler ? U::Action([handler] { handler(); }) : U::Action());
              })
      .StaticProperty("Root", &U::GetRoot)
      .StaticProperty("Launcher", &U::Launcher)
      .StaticProperty("Lounge", &U::Lounge)
      .StaticProperty(
          "ManualSafeArea", [] { return U::ManualSafeArea(); },
          [](std::optional<base::Vector2> insets) { U::ManualSafeArea() = insets; })
      .StaticProperty("SafeArea", &U::SafeArea)
      .Static("ValidateVarName", [](const std::string& key) { return U::ValidateVarName(key); })
      .Static("ValidatePath", [](const std::string& path) { return U::ValidatePath(path); })
      .Static("ValidatePropertyName",
              [](const std::string& name) { return U::ValidatePropertyName(name); })
      .Static("GetPathNest", [](const std::string& path) { return U::GetPathNest(path); })
      .Static("PathToBundleName", [](const std::string& path) { return U::PathToBundleName(path); })
      .Static("PathToVariantName",
              [](const std::string& path) { return U::PathToVariantName(path); })
      .Static("SetVariants", &U::SetVariants)
      .Static("ClearVariants", &U::ClearVariants)
      .Static("SetCurVariant", &U::SetCurVariant)
      .Static("GetCurVariant", &U::GetCurVariant)
      .Static("ValidateVariantName", &U::ValidateVariantName)
      .Static("LoadBundle", &U::LoadBundle)
      .Static("UnloadBundle", &U::UnloadBundle)
      .Static("RetrieveFromLoadedBundle",
              [](const std::string& nameOrURL) { return U::RetrieveFromLoadedBundle(nameOrURL); })
      .Static("InitManifest", &U::InitManifest)
      .Static("GetAllBundleNames", &U::GetAllBundleNames)
      .Static("LoadBundleByName", &U::LoadBundleByName)
      .Static("UnloadBundleByName", &U::UnloadBundleByName)
      .Static("LoadBundleByAssetURL", &U::LoadBundleByAssetURL)
      .Static("UnloadBundleByAssetURL", &U::UnloadBundleByAssetURL)
      .Static("GetStageFullScreen", &U::GetStageFullScreen)
      .Static("GetStageExpand", &U::GetStageExpand)
      .Static("GetStageShrink", &U::GetStageShrink)
      .Static("GetStageFullScreen2D", &U::GetStageFullScreen2D, {nullptr})
      .Static("GetStageExpand2D", &U::GetStageExpand2D, {nullptr})
      .Static("GetStageShrink2D", &U::GetStageShrink2D, {nullptr})
      .Static("GetStageFullScreen3D", &U::GetStageFullScreen3D, {nullptr, nullptr})
      .Static("GetStageExpand3D", &U::GetStageExpand3D, {nullptr, nullptr})
      .Static("GetStageShrink3D", &U::GetStageShrink3D, {nullptr, nullptr});
}

}  // namespace

// The device facts, keys held, folders and device calls that both kq.ulib.UtilEngine and
// kq.ulib.UtilToLua give scripts.
void AddDeviceFacts(base::ClassBuilder<void>& statics) {
  using U = UtilEngine;
  using Text = const std::string&;
  statics.StaticProperty("AppVersion", &U::AppVersion)
      .StaticProperty("EngineVersion", &U::EngineVersion)
      .StaticProperty("SystemLanguage", &U::SystemLanguage)
      .StaticProperty("IsNetworkEnabled", &U::IsNetworkEnabled)
      .StaticProperty("IsNetworkDataEnabled", &U::IsNetworkDataEnabled)
      .StaticProperty("DeviceModel", &U::DeviceModel)
      .StaticProperty("DeviceName", &U::DeviceName)
      .StaticProperty("DeviceUniqueIdentifier", &U::DeviceUniqueIdentifier)
      .StaticProperty("GraphicsDeviceID", &U::GraphicsDeviceID)
      .StaticProperty("GraphicsDeviceName", &U::GraphicsDeviceName)
      .StaticProperty("GraphicsDeviceVendor", &U::GraphicsDeviceVendor)
      .StaticProperty("GraphicsDeviceVendorID", &U::GraphicsDeviceVendorID)
      .StaticProperty("GraphicsDeviceVersion", &U::GraphicsDeviceVersion)
      .StaticProperty("GraphicsMemorySize", &U::GraphicsMemorySize)
      .StaticProperty("OperatingSystem", &U::OperatingSystem)
      .StaticProperty("ProcessorType", &U::ProcessorType)
      .StaticProperty("ProcessorCount", &U::ProcessorCount)
      .StaticProperty("SystemMemorySize", &U::SystemMemorySize)
      .StaticProperty("ScreenWidth", &U::ScreenWidth)
      .StaticProperty("ScreenHeight", &U::ScreenHeight)
      .StaticProperty("FrameMS", &U::FrameMS)
      .StaticProperty("IsEditor", &U::IsEditor)
      .StaticProperty("IsAndroid", &U::IsAndroid)
      .StaticProperty("IsIPhone", &U::IsIPhone)
      .StaticProperty("IsMac", &U::IsMac)
      .StaticProperty("IsWin", &U::IsWin)
      .StaticProperty("IsLinux", &U::IsLinux)
      .StaticProperty("IsCtrlDown", &U::IsCtrlDown)
      .StaticProperty("IsShiftDown", &U::IsShiftDown)
      .StaticProperty("IsAltDown", &U::IsAltDown)
      .StaticProperty("DataPath", &U::DataPath)
      .StaticProperty("StreamingPath", &U::StreamingPath)
      .StaticProperty("TemporaryPath", &U::TemporaryPath)
      .StaticProperty("PersistentPath", &U::PersistentPath)
      .Static("GetDataUrl", [](Text path) { return U::GetDataUrl(path); })
      .Static("GetStreamingUrl", [](Text path) { return U::GetStreamingUrl(path); })
      .Static("GetTemporaryUrl", [](Text path) { return U::GetTemporaryUrl(path); })
      .Static("GetPersistentUrl", [](Text path) { return U::GetPersistentUrl(path); })
      .Static("OpenURL", &U::OpenURL)
      .Static("Quit", &U::Quit)
      .Static("Vibrate", &U::Vibrate);
}

void DescribeDisplay(base::Registry& types);
void DescribeLauncher(base::Registry& types);
void DescribeComponents(base::Registry& types);
void DescribeExtends(base::Registry& types);
void DescribeUtilToLua(base::Registry& types);

void DescribeCore(base::Registry& types) {
  DescribeGID(types);
  DescribeLauncher(types);
  DescribeComponents(types);
  DescribeDisplay(types);
  DescribeExtends(types);
  DescribeUtilEngine(types);
  DescribeUtilToLua(types);
}

}  // namespace kq::ulib
