// The display library's meeting point with the engine: its start-up, the queue of actions for the
// main thread and the frame time, the safe area, device and folder facts, the checks of names and
// paths that the asset catalogue relies on, and typed wrappers of the notices that its catalogue,
// bundle, variant and interface modules answer. Main thread only, except CallByMainThread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kq/core/util.h"
#include "platform/base/data/vectors.h"
#include "platform/base/tasks/task.h"
#include "platform/engine/scene/transform.h"

namespace engine {
class Bundle;
}

namespace kq::ulib {

class ComLauncher;
class Root;
class Stage;

class UtilEngine {
 public:
  static constexpr char FileSeparatorBad = '\\';
  static constexpr char FileSeparator = '/';
  static constexpr char FlagUncompress = '!';
  static constexpr char FlagAtlas = '#';
  static constexpr char FlagVariant = '@';
  static constexpr char PackageNameSeparator = '_';
  static constexpr std::string_view ConfigName = "kq.txt";
  // A path segment that ends with the uncompressed flag, and one that holds the atlas flag.
  static const std::string& RegUncompress();
  static const std::string& RegAtlas();

  // Registers the display library's modules with kq's, then each given class with the rest of its
  // library; the launcher passes its own class so that the game's modules come along.
  static void Init(Util::Classes classes = {});

  // Any thread. `args` is not used; the launcher runs the actions at the end of its frame work.
  using Action = std::function<void()>;
  static void CallByMainThread(Action handler, const base::Value& args = {});
  // The oldest queued action, or none when the queue is empty. For the launcher.
  static std::optional<Action> TakeQueued();

  static int32_t FrameMS();
  static void SetFrameMS(int32_t milliseconds);

  static std::shared_ptr<Root> GetRoot();
  static base::Ref<ComLauncher> Launcher();
  static base::Ref<engine::Transform> Lounge();

  // Insets that win over every other rule: (top, bottom) in portrait.
  static std::optional<base::Vector2>& ManualSafeArea();
  // In screen pixels from the bottom-left corner.
  static base::Rect SafeArea();

  static std::string AppVersion();
  static std::string EngineVersion();
  // The device language as the engine's language number.
  static int SystemLanguage();
  static bool IsNetworkEnabled();
  static bool IsNetworkDataEnabled();
  static std::string DeviceModel();
  static std::string DeviceName();
  static std::string DeviceUniqueIdentifier();
  static int GraphicsDeviceID();
  static std::string GraphicsDeviceName();
  static std::string GraphicsDeviceVendor();
  static int GraphicsDeviceVendorID();
  static std::string GraphicsDeviceVersion();
  static int GraphicsMemorySize();
  static std::string OperatingSystem();
  static std::string ProcessorType();
  static int ProcessorCount();
  static int SystemMemorySize();
  static int ScreenWidth();
  static int ScreenHeight();
  static bool IsEditor();
  static bool IsAndroid();
  static bool IsIPhone();
  static bool IsMac();
  static bool IsWin();
  static bool IsLinux();
  static bool IsCtrlDown();
  static bool IsShiftDown();
  static bool IsAltDown();

  static std::string DataPath();
  static std::string StreamingPath();
  static std::string TemporaryPath();
  static std::string PersistentPath();
  // The folder joined with `path`; an absolute path stays as it is.
  static std::string GetDataUrl(std::string_view path);
  static std::string GetStreamingUrl(std::string_view path);
  static std::string GetTemporaryUrl(std::string_view path);
  static std::string GetPersistentUrl(std::string_view path);
  static void OpenURL(const std::string& url);
  static void Quit();
  static void Vibrate();

  // ASCII letters and digits, and "_" after the first character kept.
  static std::string ValidateVarName(std::string_view key);
  // Forward slashes only, none leading, doubled or trailing.
  static std::string ValidatePath(std::string_view path);
  static std::string ValidatePropertyName(std::string_view name);
  static int GetPathNest(std::string_view path);
  static std::string PathToBundleName(std::string_view path);
  static std::optional<std::string> PathToVariantName(std::string_view path);

  static void SetVariants(const std::string& group, const std::vector<std::string>& variants);
  static void ClearVariants(const std::string& group);
  static void SetCurVariant(const std::string& group, const std::string& variant);
  static std::optional<std::string> GetCurVariant(const std::string& group);
  static std::optional<std::string> ValidateVariantName(const std::string& variant);
  static std::shared_ptr<engine::Bundle> LoadBundle(const std::string& url);
  static base::Task<std::shared_ptr<engine::Bundle>> LoadBundleAsync(const std::string& url);
  // Null releases every one.
  static void UnloadBundle(const std::optional<std::string>& url);
  static base::Value RetrieveFromLoadedBundle(const std::string& nameOrURL);
  template <class T>
  static T RetrieveFromLoadedBundle(const std::string& nameOrURL) {
    const base::Value value = RetrieveFromLoadedBundle(nameOrURL);
    if (value.IsNull()) return T{};
    return value.As<T>();
  }
  static bool InitManifest();
  static std::vector<std::string> GetAllBundleNames();
  static std::shared_ptr<engine::Bundle> LoadBundleByName(const std::string& name);
  static base::Task<std::shared_ptr<engine::Bundle>> LoadBundleByNameAsync(
      const std::string& name, const base::Value& onProgress = {});
  static void UnloadBundleByName(const std::optional<std::string>& name);
  static std::shared_ptr<engine::Bundle> LoadBundleByAssetURL(const std::string& assetURL);
  static base::Task<std::shared_ptr<engine::Bundle>> LoadBundleByAssetURLAsync(
      const std::string& assetURL, const base::Value& onProgress = {});
  static void UnloadBundleByAssetURL(const std::optional<std::string>& assetURL);

  using Size = std::optional<float>;
  static std::shared_ptr<Stage> GetStageFullScreen(int layer);
  static std::shared_ptr<Stage> GetStageExpand(int layer, Size designedWidth, Size designedHeight);
  static std::shared_ptr<Stage> GetStageShrink(int layer, Size designedWidth, Size designedHeight);
  static std::shared_ptr<Stage> GetStageFullScreen2D(float layer, Size distance);
  static std::shared_ptr<Stage> GetStageExpand2D(float layer, Size designedWidth,
                                                 Size designedHeight, Size distance);
  static std::shared_ptr<Stage> GetStageShrink2D(float layer, Size designedWidth,
                                                 Size designedHeight, Size distance);
  static std::shared_ptr<Stage> GetStageFullScreen3D(float layer, Size distance, Size fieldOfView);
  static std::shared_ptr<Stage> GetStageExpand3D(float layer, Size designedWidth,
                                                 Size designedHeight, Size distance,
                                                 Size fieldOfView);
  static std::shared_ptr<Stage> GetStageShrink3D(float layer, Size designedWidth,
                                                 Size designedHeight, Size distance,
                                                 Size fieldOfView);

 private:
  static std::shared_ptr<Stage> AskStage(double layer, bool overlay, bool fullScreen, bool twoD,
                                         Size designedWidth, Size designedHeight, bool expand,
                                         Size distance, Size fieldOfView);
};

}  // namespace kq::ulib
