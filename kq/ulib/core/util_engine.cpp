/*
 * Static helpers over one shared state, the device facts and kq's notices. Actions from other
 * threads enter a queue under a mutex and leave it one by one through TakeQueued, to be run by the
 * taker; the frame time and the manual safe area have no lock. The name and path helpers clean the
 * text first and then cut or count it. Bundle, variant and stage calls do no work of their own:
 * they send a notice and convert the answer, so Init has to register the answering modules
 * beforehand.
 */
#include "kq/ulib/core/util_engine.h"

#include <deque>
#include <mutex>

#include "kq/text/text_util.h"
#include "kq/ulib/core/gid.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/global.h"
#include "platform/base/text/format.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/handheld.h"
#include "platform/engine/input/keyboard.h"

namespace kq::ulib {
namespace {

using engine::Application;
using engine::Platform;

// The frame time and the manual insets are read and written without the mutex, so they belong to
// the main thread alone.
struct EngineState {
  std::mutex mutex;
  std::deque<UtilEngine::Action>
      CallByMainQueue;  // guarded by the mutex; the only state other threads see
  int32_t frameMS = 0;
  // No value means that the rule is off. Insets of (0, 0) are a value, and give the whole screen
  // on every device.
  std::optional<base::Vector2> manualSafeArea;
};

EngineState& State() { return base::Global<EngineState>(); }

const engine::DeviceSettings& Facts() { return Application::Facts(); }

// The insets (a, b) as the screen's orientation turns them: a is the top in portrait. The device
// tells no orientation, so a screen wider than high counts as turned to the left.
base::Rect Inset(float width, float height, base::Vector2 insets) {
  const float a = insets.x, b = insets.y;
  // The origin is the bottom-left corner, so the bottom inset moves the rectangle up and the top
  // one only shortens it: 1080 by 2400 with (100, 40) gives (0, 40, 1080, 2260). A square screen
  // counts as portrait.
  if (height >= width) return {0, b, width, height - a - b};
  // Turned to the left, the former top is the left edge: 2400 by 1080 with (100, 40) gives (100,
  // 0, 2260, 1080).
  return {a, 0, width - a - b, height};
}

bool Either(std::string_view key) {
  return engine::Keyboard::IsHeld("left " + std::string(key)) ||
         engine::Keyboard::IsHeld("right " + std::string(key));
}

// The order of the tests matters: a path with a leading slash wins over any folder, and an empty
// path gives the folder as it is, with no slash added.
std::string JoinFolder(const std::string& folder, std::string_view path) {
  if (path.starts_with('/')) return std::string(path);
  if (folder.empty()) return std::string(path);
  if (path.empty()) return folder;
  // Puts exactly one slash at the joint: "/data" and "/data/" both give "/data/a.txt" for "a.txt".
  return folder.ends_with('/') ? folder + std::string(path) : folder + "/" + std::string(path);
}

// An answer that holds no bundle becomes null instead of an error, so the asynchronous loads
// report both "nothing" and "something else" as null.
std::shared_ptr<engine::Bundle> AsBundle(const base::Value& value) {
  if (auto* bundle = value.ObjectIf<engine::Bundle>()) return base::Shared(bundle);
  return nullptr;
}

// Keeps "not given" apart from zero: an empty size goes out as a null value, while 0 goes out as
// the number 0.
base::Value Optional(const std::optional<float>& value) {
  return value ? base::Value(static_cast<double>(*value)) : base::Value();
}

// The task is taken by value so that the coroutine's frame owns it while suspended; callers pass a
// temporary, which a reference would outlive.
base::Task<std::shared_ptr<engine::Bundle>> AwaitBundle(base::Task<base::Value> notice) {
  co_return AsBundle(co_await notice);
}

bool IsSeparator(char c) {
  return c == UtilEngine::FileSeparator || c == UtilEngine::FileSeparatorBad;
}

// Plain range tests instead of std::isalnum, whose result depends on the locale and which is
// undefined for negative chars. The bytes of a non-ASCII UTF-8 letter are simply refused.
bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// Built once, on the first call, and gives "[^/]+!": at least one character other than the slash,
// then the flag.
const std::string& UtilEngine::RegUncompress() {
  static const std::string pattern =
      base::Format("[^{0}]+{1}", std::string(1, FileSeparator), std::string(1, FlagUncompress));
  return pattern;
}

const std::string& UtilEngine::RegAtlas() {
  static const std::string separator(1, FileSeparator);
  static const std::string pattern = base::Format("[^{0}]+{1}[^{2}]*{3}", separator,
                                                  std::string(1, FlagAtlas), separator, separator);
  return pattern;
}

void UtilEngine::Init(Util::Classes classes) {
  // The display library's first class stands for the whole library, and comes first.
  const ModuleClass& first = *UlibLibrary().Classes().front();
  // Registered ahead of Util::Init, and still placed at the head of the list that Init receives.
  Util::RegisterModule(first);
  std::vector<const ModuleClass*> all{&first};
  // The given classes keep their order behind the display library's. With none given, the list
  // holds that one class.
  all.insert(all.end(), classes.begin(), classes.end());
  Util::Init(all);
}

// Only queues; nothing runs here, even when called on the main thread. An empty handler is queued
// like any other, so the taker has to test an action before calling it, as calling an empty
// std::function throws.
void UtilEngine::CallByMainThread(Action handler, const base::Value&) {
  EngineState& state = State();
  std::lock_guard lock(state.mutex);
  state.CallByMainQueue.push_back(std::move(handler));
}

// Hands out one action and frees the lock before the caller runs it. Run under the lock, an action
// that calls CallByMainThread would lock the same non-recursive mutex twice. Such an action lands
// at the back of the queue, so a loop that takes until none is left meets it in the same pass.
std::optional<UtilEngine::Action> UtilEngine::TakeQueued() {
  EngineState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.CallByMainQueue.empty()) return std::nullopt;
  // Moved out first, because pop_front destroys the element.
  Action action = std::move(state.CallByMainQueue.front());
  state.CallByMainQueue.pop_front();
  return action;
}

// Returns what SetFrameMS stored last, and 0 before the first call; nothing is measured here.
int32_t UtilEngine::FrameMS() { return State().frameMS; }
void UtilEngine::SetFrameMS(int32_t milliseconds) { State().frameMS = milliseconds; }

// The result can be null while there is no root. SafeArea tests for that, whereas Launcher and
// Lounge pass it through Require and are meant for the time after the root exists.
std::shared_ptr<Root> UtilEngine::GetRoot() {
  UlibLibrary();  // so that the root's class is known before the launcher wakes
  return Util::Instance<Root>();
}

base::Ref<ComLauncher> UtilEngine::Launcher() { return base::Require(GetRoot()).Launcher(); }

base::Ref<engine::Transform> UtilEngine::Lounge() { return base::Require(GetRoot()).Lounge(); }

// Gives the stored value itself, so callers switch the rule on by assigning insets and off by
// resetting it.
std::optional<base::Vector2>& UtilEngine::ManualSafeArea() { return State().manualSafeArea; }

// The first rule that fits decides: manual insets, the system's own area on an iPhone, the
// launcher's insets on a long Android screen, else the whole screen. In the editor both platform
// tests are false, so only manual insets change the result there.
base::Rect UtilEngine::SafeArea() {
  const auto width = static_cast<float>(Facts().screenWidth);
  const auto height = static_cast<float>(Facts().screenHeight);
  if (const auto& manual = ManualSafeArea()) return Inset(width, height, *manual);
  if (IsIPhone()) return Application::SafeArea();
  // Long side over short side, so the orientation does not matter: 1080 by 2400 is about 2.22 and
  // gets insets, 1080 by 1920 is about 1.78 and does not. A screen of 0 by 0 gives NaN, which
  // fails the comparison and falls through.
  if (IsAndroid() && std::max(width, height) / std::min(width, height) > 2.05f) {
    const auto root = GetRoot();
    const auto launcher = root ? root->Launcher() : nullptr;
    // Without a launcher, a default-built one supplies the default insets, so the area can be
    // asked for before the root exists. The temporary lives until Inset has returned.
    return Inset(width, height, launcher ? launcher->SafeAreaSize : ComLauncher().SafeAreaSize);
  }
  return {0, 0, width, height};
}

std::string UtilEngine::AppVersion() { return Facts().version; }
std::string UtilEngine::EngineVersion() {
  return std::string(engine::Application::EngineVersion());
}
int UtilEngine::SystemLanguage() { return engine::Application::LanguageNumber(); }
bool UtilEngine::IsNetworkEnabled() {
  return Facts().reachability != engine::Reachability::NotReachable;
}
// True on carrier data alone. IsNetworkEnabled being true while this is false means that the
// device is connected in another way.
bool UtilEngine::IsNetworkDataEnabled() {
  return Facts().reachability == engine::Reachability::CarrierData;
}
std::string UtilEngine::DeviceModel() { return Facts().deviceModel; }
std::string UtilEngine::DeviceName() { return Facts().deviceName; }
std::string UtilEngine::DeviceUniqueIdentifier() { return Facts().deviceUniqueIdentifier; }
int UtilEngine::GraphicsDeviceID() { return Facts().graphicsDeviceID; }
std::string UtilEngine::GraphicsDeviceName() { return Facts().graphicsDeviceName; }
std::string UtilEngine::GraphicsDeviceVendor() { return Facts().graphicsDeviceVendor; }
int UtilEngine::GraphicsDeviceVendorID() { return Facts().graphicsDeviceVendorID; }
std::string UtilEngine::GraphicsDeviceVersion() { return Facts().graphicsDeviceVersion; }
int UtilEngine::GraphicsMemorySize() { return Facts().graphicsMemorySize; }
std::string UtilEngine::OperatingSystem() { return Facts().operatingSystem; }
std::string UtilEngine::ProcessorType() { return Facts().processorType; }
int UtilEngine::ProcessorCount() { return Facts().processorCount; }
int UtilEngine::SystemMemorySize() { return Facts().systemMemory; }
int UtilEngine::ScreenWidth() { return Facts().screenWidth; }
int UtilEngine::ScreenHeight() { return Facts().screenHeight; }
// Needs a desktop platform besides the editor flag. With the flag set and Android or iOS as the
// platform, this and the five platform tests below are all false.
bool UtilEngine::IsEditor() {
  const Platform platform = Facts().platform;
  return Facts().editor && (platform == Platform::Windows || platform == Platform::Linux ||
                            platform == Platform::MacOS);
}
// The platform tests leave the editor out, so code for a device or a desktop player does not run
// in the editor on that same system.
bool UtilEngine::IsAndroid() { return !Facts().editor && Facts().platform == Platform::Android; }
bool UtilEngine::IsIPhone() { return !Facts().editor && Facts().platform == Platform::IOS; }
bool UtilEngine::IsMac() { return !Facts().editor && Facts().platform == Platform::MacOS; }
bool UtilEngine::IsWin() { return !Facts().editor && Facts().platform == Platform::Windows; }
bool UtilEngine::IsLinux() { return !Facts().editor && Facts().platform == Platform::Linux; }
bool UtilEngine::IsCtrlDown() { return Either("ctrl"); }
bool UtilEngine::IsShiftDown() { return Either("shift"); }
bool UtilEngine::IsAltDown() { return Either("alt"); }

std::string UtilEngine::DataPath() { return Facts().dataPath; }
std::string UtilEngine::StreamingPath() { return Facts().streamingDataPath; }
std::string UtilEngine::TemporaryPath() { return Facts().temporaryCachePath; }
std::string UtilEngine::PersistentPath() { return Facts().persistentDataPath; }
// The four Url methods only join: they add no scheme and do not pass the path through
// ValidatePath, so backslashes and doubled slashes inside it stay.
std::string UtilEngine::GetDataUrl(std::string_view path) { return JoinFolder(DataPath(), path); }
std::string UtilEngine::GetTemporaryUrl(std::string_view path) {
  return JoinFolder(TemporaryPath(), path);
}
std::string UtilEngine::GetStreamingUrl(std::string_view path) {
  return JoinFolder(StreamingPath(), path);
}
std::string UtilEngine::GetPersistentUrl(std::string_view path) {
  return JoinFolder(PersistentPath(), path);
}
void UtilEngine::OpenURL(const std::string& url) { engine::Handheld::OpenURL(url); }
void UtilEngine::Quit() { Application::Quit(); }
void UtilEngine::Vibrate() { engine::Handheld::Vibrate(); }

std::string UtilEngine::ValidateVarName(std::string_view key) {
  std::string kept;
  kept.reserve(key.size());
  for (const char c : key) {
    // Tests what has been kept, not the position in the key, so an underscore behind dropped
    // characters is dropped as well: "-_a_b" gives "a_b". A key with nothing to keep gives an
    // empty text.
    if (IsAsciiAlnum(c) || (c == '_' && !kept.empty())) kept += c;
  }
  return kept;
}

// Every separator that would lead, double or trail is dropped, so "a//" gives "a" as "a/" does.
std::string UtilEngine::ValidatePath(std::string_view path) {
  std::string kept;
  kept.reserve(path.size());
  for (const char c : path) {
    // The test for a double looks at the output, where only forward slashes stand, so a run that
    // mixes both kinds still shrinks to one.
    if (!IsSeparator(c)) {
      kept += c;
    } else if (!kept.empty() && kept.back() != FileSeparator) {
      kept += FileSeparator;
    }
  }
  // At most one separator can be left at the end, so removing one is enough. A path of separators
  // alone has kept nothing and gives an empty text.
  if (!kept.empty() && kept.back() == FileSeparator) kept.pop_back();
  return kept;
}

// Unlike ValidateVarName, keeps leading underscores: "_a-b" gives "_ab". The path flags and dots
// are dropped too, so callers must cut at a flag before they call this.
std::string UtilEngine::ValidatePropertyName(std::string_view name) {
  std::string kept;
  for (const char c : name) {
    if (IsAsciiAlnum(c) || c == '_') kept += c;
  }
  return kept;
}

// Counts the separators after cleaning, so "/a//b/" is 1 deep; "a" and an empty path are both 0.
int UtilEngine::GetPathNest(std::string_view path) {
  const std::string valid = ValidatePath(path);
  return static_cast<int>(std::count(valid.begin(), valid.end(), FileSeparator));
}

// Takes the last segment up to its variant flag: "ui/icons@hd" is cut to "icons" before the case
// change. The views point into the local cleaned path, which has to stay alive until the end.
std::string UtilEngine::PathToBundleName(std::string_view path) {
  const std::string valid = ValidatePath(path);
  std::string_view name = valid;
  if (const size_t slash = name.rfind(FileSeparator); slash != name.npos) {
    name = name.substr(slash + 1);
  }
  // The slash is cut first, so a flag in a folder's name has no say here. The flag must be cut
  // before the validation, which would drop only the sign and turn "icons@hd" into "iconshd".
  if (const size_t flag = name.rfind(FlagVariant); flag != name.npos) name = name.substr(0, flag);
  return Util::ToUnderscoreCase(ValidatePropertyName(name));
}

std::optional<std::string> UtilEngine::PathToVariantName(std::string_view path) {
  const std::string valid = ValidatePath(path);
  const size_t flag = valid.rfind(FlagVariant);
  // None means that the path has no flag at all. A flag at the very end is different: the part
  // behind it is empty, and that empty text goes on to the case change.
  if (flag == valid.npos) return std::nullopt;
  return Util::ToUnderscoreCase(ValidatePropertyName(std::string_view(valid).substr(flag + 1)));
}

void UtilEngine::SetVariants(const std::string& group, const std::vector<std::string>& variants) {
  Util::Notify(GID::ni_variant_set_group, group, variants);
}
// Uses the same notice as SetVariants, with null in place of the list, which the answering module
// can tell from an empty list.
void UtilEngine::ClearVariants(const std::string& group) {
  Util::Notify(GID::ni_variant_set_group, group, nullptr);
}
void UtilEngine::SetCurVariant(const std::string& group, const std::string& variant) {
  Util::Notify(GID::ni_variant_set_current, group, variant);
}
std::optional<std::string> UtilEngine::GetCurVariant(const std::string& group) {
  return Util::Notify<std::optional<std::string>>(GID::ni_variant_get_current, group);
}
std::optional<std::string> UtilEngine::ValidateVariantName(const std::string& variant) {
  return Util::Notify<std::optional<std::string>>(GID::ni_variant_to_current, variant);
}
std::shared_ptr<engine::Bundle> UtilEngine::LoadBundle(const std::string& url) {
  return Util::Notify<std::shared_ptr<engine::Bundle>>(GID::ni_bundle_load, url);
}
// Sends the notice for asynchronous loads, distinct from the one LoadBundle sends, so the two are
// answered separately. AwaitBundle turns the untyped answer into a bundle.
base::Task<std::shared_ptr<engine::Bundle>> UtilEngine::LoadBundleAsync(const std::string& url) {
  return AwaitBundle(Util::NotifyAsync(GID::nia_bundle_load, url));
}
void UtilEngine::UnloadBundle(const std::optional<std::string>& url) {
  Util::Notify(GID::ni_bundle_unload, url);
}
base::Value UtilEngine::RetrieveFromLoadedBundle(const std::string& nameOrURL) {
  return Util::Notify(GID::ni_bundle_retrieve, nameOrURL);
}
bool UtilEngine::InitManifest() {
  const base::Value answer = Util::Notify(GID::ni_assets_bundle_init_manifest);
  // Null is what comes back when no module takes the notice, for example before Init. Throwing
  // keeps that apart from a manifest that answered false.
  if (answer.IsNull()) {
    throw base::Error("nothing answers " + std::string(GID::ni_assets_bundle_init_manifest));
  }
  return answer.As<bool>();
}
std::vector<std::string> UtilEngine::GetAllBundleNames() {
  return Util::Notify<std::vector<std::string>>(GID::ni_assets_bundle_get_names);
}
std::shared_ptr<engine::Bundle> UtilEngine::LoadBundleByName(const std::string& name) {
  return Util::Notify<std::shared_ptr<engine::Bundle>>(GID::ni_assets_bundle_load_name, name);
}
base::Task<std::shared_ptr<engine::Bundle>> UtilEngine::LoadBundleByNameAsync(
    const std::string& name, const base::Value& onProgress) {
  return AwaitBundle(Util::NotifyAsync(GID::nia_assets_bundle_load_name, name, onProgress));
}
void UtilEngine::UnloadBundleByName(const std::optional<std::string>& name) {
  Util::Notify(GID::ni_assets_bundle_unload_name, name);
}
std::shared_ptr<engine::Bundle> UtilEngine::LoadBundleByAssetURL(const std::string& assetURL) {
  return Util::Notify<std::shared_ptr<engine::Bundle>>(GID::ni_assets_bundle_load_asset_url,
                                                       assetURL);
}
base::Task<std::shared_ptr<engine::Bundle>> UtilEngine::LoadBundleByAssetURLAsync(
    const std::string& assetURL, const base::Value& onProgress) {
  return AwaitBundle(
      Util::NotifyAsync(GID::nia_assets_bundle_load_asset_url, assetURL, onProgress));
}
void UtilEngine::UnloadBundleByAssetURL(const std::optional<std::string>& assetURL) {
  Util::Notify(GID::ni_assets_bundle_unload_asset_url, assetURL);
}

// The one place where the nine GetStage methods meet. Overlay belongs to the plain three, twoD to
// the 2D three, and the 3D three set neither.
std::shared_ptr<Stage> UtilEngine::AskStage(double layer, bool overlay, bool fullScreen, bool twoD,
                                            Size designedWidth, Size designedHeight, bool expand,
                                            Size distance, Size fieldOfView) {
  // The notice carries its arguments by position, so this order is a contract with the module that
  // answers. Swapping two of the booleans would still compile.
  const base::Value arguments[] = {layer,
                                   overlay,
                                   fullScreen,
                                   twoD,
                                   Optional(designedWidth),
                                   Optional(designedHeight),
                                   expand,
                                   Optional(distance),
                                   Optional(fieldOfView)};
  const base::Value stage = Util::NotifyArgs(GID::ni_ui_stage, arguments);
  // Tested before the conversion, so that callers get a null stage when nothing answers.
  if (stage.IsNull()) return nullptr;
  return stage.As<std::shared_ptr<Stage>>();
}

// Full-screen stages give no designed size, so both sizes go out as null; expand is passed as true
// all the same.
std::shared_ptr<Stage> UtilEngine::GetStageFullScreen(int layer) {
  return AskStage(layer, true, true, false, {}, {}, true, {}, {});
}
std::shared_ptr<Stage> UtilEngine::GetStageExpand(int layer, Size width, Size height) {
  return AskStage(layer, true, false, false, width, height, true, {}, {});
}
// Differs from GetStageExpand in the expand flag alone; the same holds for the 2D and 3D pairs.
std::shared_ptr<Stage> UtilEngine::GetStageShrink(int layer, Size width, Size height) {
  return AskStage(layer, true, false, false, width, height, false, {}, {});
}
// The layer is a float here and an int for overlays. Both widen to double without loss, so a layer
// of 1.5 arrives as 1.5.
std::shared_ptr<Stage> UtilEngine::GetStageFullScreen2D(float layer, Size distance) {
  return AskStage(layer, false, true, true, {}, {}, true, distance, {});
}
std::shared_ptr<Stage> UtilEngine::GetStageExpand2D(float layer, Size width, Size height,
                                                    Size distance) {
  return AskStage(layer, false, false, true, width, height, true, distance, {});
}
std::shared_ptr<Stage> UtilEngine::GetStageShrink2D(float layer, Size width, Size height,
                                                    Size distance) {
  return AskStage(layer, false, false, true, width, height, false, distance, {});
}
// Only the 3D methods pass a field of view; the others leave it empty.
std::shared_ptr<Stage> UtilEngine::GetStageFullScreen3D(float layer, Size distance,
                                                        Size fieldOfView) {
  return AskStage(layer, false, true, false, {}, {}, true, distance, fieldOfView);
}
std::shared_ptr<Stage> UtilEngine::GetStageExpand3D(float layer, Size width, Size height,
                                                    Size distance, Size fieldOfView) {
  return AskStage(layer, false, false, false, width, height, true, distance, fieldOfView);
}
std::shared_ptr<Stage> UtilEngine::GetStageShrink3D(float layer, Size width, Size height,
                                                    Size distance, Size fieldOfView) {
  return AskStage(layer, false, false, false, width, height, false, distance, fieldOfView);
}

}  // namespace kq::ulib
