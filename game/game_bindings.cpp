/*
 * Registers the game's native classes with the type registry, under the names by which scripts and
 * scenes find them. DescribeGame is the entry point: it takes in the presentation layer's
 * descriptions, then the groups kept here, then those for books, dice, widgets and the like. Each
 * group chains calls on a class, where Names gives the parameter names of the member registered
 * just before it. Since the names are plain strings, renaming a C++ member leaves them valid,
 * while changing a string breaks the callers that use it.
 */
#include "game/device_info.h"
#include "game/editor_asset_loader.h"
#include "game/editor_inspector_menu.h"
#include "game/fps_displayer.h"
#include "game/game.h"
#include "game/game_settings.h"
#include "game/launcher.h"
#include "game/log_viewer.h"
#include "game/logger_interface.h"
#include "game/native_receiver.h"
#include "game/performance_tester.h"
#include "game/sign_in_apple_helper.h"
#include "game/utility.h"
#include "game/widgets/widgets.h"
#include "platform/base/types/registry.h"
#include "presentation/presentation.h"
#include "runtime/assets/asset_bundle_const.h"
#include "runtime/runtime.h"

namespace Game {

// Defined in other source files and declared here by hand, so name and signature must stay the
// same on both sides or the link fails.
void DescribeConfig(base::Registry& types);
void DescribeScratchCard(base::Registry& types);
void DescribeBook(base::Registry& types);
void DescribeWidgets(base::Registry& types);
void DescribeAnimations(base::Registry& types);
void DescribeDice(base::Registry& types);

namespace {

// The environment field is the asset's own value, whereas the enviromentName property goes through
// accessors that prefer a stored preference. Properties given a getter alone, such as
// IsCheatingUser, offer no way to set them. SimulateAssetBundleInEditor is kept by
// AssetBundleSettings and merely listed under this class.
void DescribeSettings(base::Registry& types) {
  using S = GameSettings;
  // Reads give false and writes are swallowed, so a script that assigns one of the tool's switches
  // carries on without effect.
  const auto alwaysFalse = [] { return false; };
  const auto ignored = [](bool) {};
  types.Class<S, engine::Asset>("Game.GameSettings")
      .Field("environment", &S::environment)
      .Field("buildNumber", &S::buildNumber)
      .StaticProperty("Instance", &S::Instance)
      .StaticProperty("enviromentName", &S::GetEnviromentName, &S::SetEnviromentName)
      .Static("IsRelease", &S::IsRelease)
      .Static("IsBeta", &S::IsBeta)
      .Static("IsReleaseOrBeta", &S::IsReleaseOrBeta)
      .StaticProperty("RecordLaunchTimeEnabled", &S::RecordLaunchTimeEnabled)
      .StaticProperty("IsCheatingUser", &S::IsCheatingUser)
      .StaticProperty("CurrentLanguage", &S::GetCurrentLanguage, &S::SetCurrentLanguage)
      .StaticProperty("CurrentLanguageCode", &S::CurrentLanguageCode)
      .StaticProperty("CurrentLanguageConfigName", &S::CurrentLanguageConfigName)
      .Static("GetLanguageCode", &S::GetLanguageCode)
      .Names("language")
      .Static("GetLanguageConfigName", &S::GetLanguageConfigName)
      .Names("language")
      .Static("GetNativeLanguage", &S::GetNativeLanguage)
      .Names("language")
      .Static("GetSupportedLanguageList", &S::GetSupportedLanguageList)
      .StaticProperty("SimulateSafeAreaInEditor", &S::GetSimulateSafeAreaInEditor,
                      &S::SetSimulateSafeAreaInEditor)
      .Static("GetVersion", &S::GetVersion)
      .Static("GetBuildNumber", &S::GetBuildNumber)
      .Static("GetFullVersion", &S::GetFullVersion)
      .Static("SetBuildParamsInEditor", &S::SetBuildParamsInEditor)
      .Names("name, number")
      .StaticProperty("SimulateAssetBundleInEditor",
                      &Framework::AssetBundleSettings::SimulateAssetBundleInEditor,
                      &Framework::AssetBundleSettings::SetSimulateAssetBundleInEditor)
      // Switches of the authoring tool, off on a device.
      .StaticProperty("LuaDebug", alwaysFalse, ignored)
      .StaticProperty("EditorDebug", alwaysFalse, ignored)
      .StaticProperty("ShadowServer", alwaysFalse, ignored)
      .Static("Save", [] {});
}

// Both groups are registered through Statics, with no base class or constructor, since their
// entries are functions called without an object.
void DescribeDevice(base::Registry& types) {
  using U = Utility;
  types.Statics("Game.Utility")
      .Static("IsAndroid", &U::IsAndroid)
      .Static("IsiOS", &U::IsiOS)
      .Static("IsMacOS", &U::IsMacOS)
      .Static("IsGoogle", &U::IsGoogle)
      .Static("IsAmazon", &U::IsAmazon)
      .Static("IsHuaWei", &U::IsHuaWei)
      .Static("CheckEditorDebugFile", &U::CheckEditorDebugFile)
      .Static("GetCanvasSize", &U::GetCanvasSize)
      .Static("GetReferenceResolution", &U::GetReferenceResolution)
      .Static("GetFullScreenTargetSize", &U::GetFullScreenTargetSize)
      .Static("GetReferenceSafeArea", &U::GetReferenceSafeArea);
  using D = DeviceInfo;
  types.Statics("Game.DeviceInfo")
      .Static("GetDeviceUniqueIdentifier", &D::GetDeviceUniqueIdentifier)
      .Static("GetDeviceModel", &D::GetDeviceModel)
      .Static("GetOperatingSystem", &D::GetOperatingSystem)
      .Static("GetDeviceType", &D::GetDeviceType)
      .Static("GetIpv4", &D::GetIpv4)
      .Static("GetIpv6", &D::GetIpv6)
      .Static("GetMacAddress", &D::GetMacAddress)
      .Static("IsNetworkEnabled", &D::IsNetworkEnabled)
      .Static("IsWiFikEnabled", &D::IsWiFikEnabled);
}

// NativeReceiver mixes two kinds of entry: Initialize is called without an object, while the two
// result handlers need the receiver itself.
void DescribeNative(base::Registry& types) {
  types.Class<NativeReceiver, engine::Behaviour>("Game.NativeReceiver")
      .Instance()
      .Static("Initialize", &NativeReceiver::Initialize)
      .Method("OnSignInAppleResult", &NativeReceiver::OnSignInAppleResult)
      .Names("result")
      .Method("OnMessengerShareResult", &NativeReceiver::OnMessengerShareResult)
      .Names("result");
  types.Class<EditorInspectorMenu, engine::Behaviour>("Game.EditorInspectorMenu");
  // The constructor entry lets the loader be created through the registry; the behaviours in this
  // file are registered without one.
  types.Class<EditorAssetLoader, Framework::DefaultEditorAssetLoader>("Game.EditorAssetLoader")
      .Constructor();
  types.Statics("Game.SignInAppleHelper")
      .Static("SignIn", &SignInAppleHelper::SignIn)
      .Names("callback")
      .Static("SignInCallback", &SignInAppleHelper::SignInCallback)
      .Names("result");
  types.Statics("Game.PerformanceTester").Static("Test1", &PerformanceTester::Test1);
  using L = LoggerInterface;
  types.Statics("Game.LoggerInterface")
      .Static("Log", &L::Log)
      .Names("message")
      .Static("LogWarning", &L::LogWarning)
      .Names("message")
      .Static("LogError", &L::LogError)
      .Names("message");
}

// The debug switch's log viewer and frame-rate display.
void DescribeDebugViews(base::Registry& types) {
  // deltaTime is a plain field, so a script can write it, which shifts the smoothed figure until
  // later frames pull it back.
  types.Class<FPSDisplayer, engine::Behaviour>("Game.FPSDisplayer")
      .Instance()
      .Field("text", &FPSDisplayer::text)
      .Field("deltaTime", &FPSDisplayer::deltaTime);
  using V = LogViewer;
  // The three counts have getters but no setters, as they follow from the viewer's own lines;
  // content, summary, maxLines and fontSize can be assigned.
  types.Class<V, engine::Behaviour>("Game.LogViewer")
      .Instance()
      .Field("content", &V::content)
      .Field("summary", &V::summary)
      .Field("maxLines", &V::maxLines)
      .Field("fontSize", &V::fontSize)
      .Property("lineCount", &V::LineCount)
      .Property("errorCount", &V::ErrorCount)
      .Property("warningCount", &V::WarningCount)
      .Method("LineAt", &V::LineAt)
      .Names("index")
      .Method("Clear", &V::Clear);
}

}  // namespace

// The presentation layer comes first, so that its types are described before the game's own
// groups. A new group has to be included here as well, or its names stay unknown to the registry.
void DescribeGame(base::Registry& types) {
  types.Include(Framework::DescribePresentation);
  types.Include(DescribeSettings);
  types.Include(DescribeDevice);
  types.Include(DescribeNative);
  types.Include(DescribeDebugViews);
  types.Class<Launcher, kq::ulib::ComLauncher>("Game.Launcher");
  GameLibrary();  // built before the launcher wakes, which looks its class up
  types.Include(DescribeConfig);
  types.Include(DescribeScratchCard);
  types.Include(DescribeBook);
  types.Include(DescribeWidgets);
  types.Include(DescribeAnimations);
  types.Include(DescribeInputWidgets);
  types.Include(DescribeDice);
}

}  // namespace Game
