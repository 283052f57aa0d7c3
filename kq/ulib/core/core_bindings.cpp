/*
 * Publishes the core of kq.ulib to scripts: the GID constants, the UtilEngine functions and,
 * through DescribeCore, the groups described elsewhere. Each group fills the one registry it is
 * handed, and nothing is kept here between calls. AddDeviceFacts is shared: it adds its entries to
 * whatever statics builder the caller passes, so the same facts can appear under more than one
 * script name.
 */
#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"

namespace kq::ulib {

// Declared ahead of its definition because DescribeUtilEngine uses it first, and kept outside the
// unnamed namespace so that other sources can link to it.
void AddDeviceFacts(base::ClassBuilder<void>& statics);

namespace {

void DescribeGID(base::Registry& types) {
  auto gid = types.Statics("kq.ulib.GID");
// Each KQ_ list applies this macro to its entries. Only the first argument matters and the rest
// are swallowed by the ellipsis, so an entry named e_click would become gid.Constant("e_click",
// GID::e_click). Script names therefore follow the C++ names exactly, and a constant added to one
// of these lists reaches scripts without a change here. Two lists must not publish the same name
// with different meanings, since they all share one table.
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
  // Device facts go in first, then the functions that belong to UtilEngine alone; both land on the
  // same builder and so under one script name.
  auto util = types.Statics("kq.ulib.UtilEngine");
  AddDeviceFacts(util);
  // Lambdas stand where a function can't be passed as it is. Some give the binding a std::string
  // parameter; ManualSafeArea hands out a reference, so its getter returns a copy and its setter
  // assigns through it, and an empty optional clears the manual insets. In the 2D and 3D stage
  // functions the list after the function holds the defaults of the last parameters: one nullptr
  // for distance, two for distance and fieldOfView. Adding a parameter at the end means extending
  // both that list and the names.
  util.Constant("ConfigName", std::string(U::ConfigName))
      .StaticProperty("RegUncompress", [] { return U::RegUncompress(); })
      .StaticProperty("RegAtlas", [] { return U::RegAtlas(); })
      .Static("CallByMainThread",
              [](const base::Function& handler, base::Args) {
                // The script function is captured by value, so it is still held when the action
                // runs later. Further script arguments are accepted but not passed on, and the
                // handler's result is dropped. A missing handler becomes an empty Action, not a
                // lambda around nothing, so CallByMainThread can tell the difference.
                U::CallByMainThread(handler ? U::Action([handler] { handler(); }) : U::Action());
              })
      .Names("handler: fun()")
      .StaticProperty("Root", &U::GetRoot)
      .StaticProperty("Launcher", &U::Launcher)
      .StaticProperty("Lounge", &U::Lounge)
      .StaticProperty(
          "ManualSafeArea", [] { return U::ManualSafeArea(); },
          [](std::optional<base::Vector2> insets) { U::ManualSafeArea() = insets; })
      .StaticProperty("SafeArea", &U::SafeArea)
      .Static("ValidateVarName", [](const std::string& key) { return U::ValidateVarName(key); })
      .Names("key")
      .Static("ValidatePath", [](const std::string& path) { return U::ValidatePath(path); })
      .Names("path")
      .Static("ValidatePropertyName",
              [](const std::string& name) { return U::ValidatePropertyName(name); })
      .Names("name")
      .Static("GetPathNest", [](const std::string& path) { return U::GetPathNest(path); })
      .Names("path")
      .Static("PathToBundleName", [](const std::string& path) { return U::PathToBundleName(path); })
      .Names("path")
      .Static("PathToVariantName",
              [](const std::string& path) { return U::PathToVariantName(path); })
      .Names("path")
      .Static("SetVariants", &U::SetVariants)
      .Names("group, variants")
      .Static("ClearVariants", &U::ClearVariants)
      .Names("group")
      .Static("SetCurVariant", &U::SetCurVariant)
      .Names("group, variant")
      .Static("GetCurVariant", &U::GetCurVariant)
      .Names("group")
      .Static("ValidateVariantName", &U::ValidateVariantName)
      .Names("variant")
      .Static("LoadBundle", &U::LoadBundle)
      .Names("url")
      .Static("UnloadBundle", &U::UnloadBundle)
      .Names("url")
      .Static("RetrieveFromLoadedBundle",
              [](const std::string& nameOrURL) { return U::RetrieveFromLoadedBundle(nameOrURL); })
      .Names("nameOrURL")
      .Static("InitManifest", &U::InitManifest)
      .Static("GetAllBundleNames", &U::GetAllBundleNames)
      .Static("LoadBundleByName", &U::LoadBundleByName)
      .Names("name")
      .Static("UnloadBundleByName", &U::UnloadBundleByName)
      .Names("name")
      .Static("LoadBundleByAssetURL", &U::LoadBundleByAssetURL)
      .Names("assetURL")
      .Static("UnloadBundleByAssetURL", &U::UnloadBundleByAssetURL)
      .Names("assetURL")
      .Static("GetStageFullScreen", &U::GetStageFullScreen)
      .Names("layer")
      .Static("GetStageExpand", &U::GetStageExpand)
      .Names("layer, designedWidth, designedHeight")
      .Static("GetStageShrink", &U::GetStageShrink)
      .Names("layer, designedWidth, designedHeight")
      .Static("GetStageFullScreen2D", &U::GetStageFullScreen2D, {nullptr})
      .Names("layer, distance")
      .Static("GetStageExpand2D", &U::GetStageExpand2D, {nullptr})
      .Names("layer, designedWidth, designedHeight, distance")
      .Static("GetStageShrink2D", &U::GetStageShrink2D, {nullptr})
      .Names("layer, designedWidth, designedHeight, distance")
      .Static("GetStageFullScreen3D", &U::GetStageFullScreen3D, {nullptr, nullptr})
      .Names("layer, distance, fieldOfView")
      .Static("GetStageExpand3D", &U::GetStageExpand3D, {nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance, fieldOfView")
      .Static("GetStageShrink3D", &U::GetStageShrink3D, {nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance, fieldOfView");
}

}  // namespace

// The device facts, keys held, folders and device calls that both kq.ulib.UtilEngine and
// kq.ulib.UtilToLua give scripts.
void AddDeviceFacts(base::ClassBuilder<void>& statics) {
  using U = UtilEngine;
  using Text = const std::string&;
  // Nearly everything here is a property backed by a function, not a constant, so values that
  // change while running, such as ScreenWidth, FrameMS or IsCtrlDown, are asked for when a script
  // reads them. The four URL builders go through lambdas that fix their parameter as a string. A
  // fact added here reaches every script type built with this function; one meant for UtilEngine
  // alone belongs in DescribeUtilEngine.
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
      .Names("path")
      .Static("GetStreamingUrl", [](Text path) { return U::GetStreamingUrl(path); })
      .Names("path")
      .Static("GetTemporaryUrl", [](Text path) { return U::GetTemporaryUrl(path); })
      .Names("path")
      .Static("GetPersistentUrl", [](Text path) { return U::GetPersistentUrl(path); })
      .Names("path")
      .Static("OpenURL", &U::OpenURL)
      .Names("url")
      .Static("Quit", &U::Quit)
      .Static("Vibrate", &U::Vibrate);
}

// These signatures must match the definitions exactly: a different parameter list would declare
// another overload, and the mismatch would show only when linking.
void DescribeDisplay(base::Registry& types);
void DescribeLauncher(base::Registry& types);
void DescribeComponents(base::Registry& types);
void DescribeExtends(base::Registry& types);
void DescribeUtilToLua(base::Registry& types);

// The single entry for all the groups. A new group needs its declaration above and a call here, or
// scripts won't see its types.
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
