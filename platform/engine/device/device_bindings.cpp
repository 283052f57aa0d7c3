/*
 * Publishes the device settings, the application's state, the permissions and the preferences to
 * the registry. Application::Describe registers the settings with their enums first and then three
 * groups of statics, Application, Screen and Device, that read from them. Permissions and
 * Preferences each register a group of their own. Most entries pass straight to a C++ function or
 * a settings field; the getters of the preferences are wrapped, so that a script can give a
 * fallback.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/permissions.h"
#include "platform/engine/device/preferences.h"

namespace engine {
namespace {

// Registers the settings type itself, with every field under the name that the settings use. What
// scripts see as properties is a smaller choice, made in Application::Describe, so a new fact
// needs an entry there too if scripts are to read it.
void DescribeFacts(Registry& types) {
  using S = DeviceSettings;
  // Each name is paired with its enumerator here by hand, so a platform added to the enum needs
  // its own line to be known by name.
  types.Enum<Platform>("Engine.Platform", {{"Android", Platform::Android},
                                           {"IOS", Platform::IOS},
                                           {"MacOS", Platform::MacOS},
                                           {"Windows", Platform::Windows},
                                           {"Linux", Platform::Linux}});
  types.Enum<Reachability>("Engine.Reachability", {{"NotReachable", Reachability::NotReachable},
                                                   {"CarrierData", Reachability::CarrierData},
                                                   {"LocalNetwork", Reachability::LocalNetwork}});
  // A Doc belongs to the call just before it: the first describes the whole group, the later ones
  // a single field. A field inserted between another field and its Doc would take over that text.
  // The names are given as strings apart from the member pointers, so renaming a member in C++
  // leaves the published name as it was.
  types.Settings<S>("device")
      .Doc("What the device reports; on the desktop these stand in for a phone's.")
      .Field("platform", &S::platform)
      .Field("editor", &S::editor)
      .Doc("Running inside the authoring tool rather than on a device.")
      .Field("identifier", &S::identifier)
      .Doc("The application's identifier, reverse-dotted.")
      .Field("version", &S::version)
      .Field("apiLevel", &S::apiLevel)
      .Field("language", &S::language)
      .Field("locale", &S::locale)
      .Doc("The culture's name, language and region; empty for none.")
      .Field("reachability", &S::reachability)
      .Field("persistentDataPath", &S::persistentDataPath)
      .Doc("The writable folder that survives updates; the client sets it from `--data`.")
      .Field("streamingDataPath", &S::streamingDataPath)
      .Doc("The read-only folder inside the package; the client sets it from `--package`.")
      .Field("dataPath", &S::dataPath)
      .Doc("The application's own data.")
      .Field("temporaryCachePath", &S::temporaryCachePath)
      .Doc("A cache that the system may clear.")
      .Field("screenWidth", &S::screenWidth)
      .Doc("Pixels; the client's `--size` sets it with the height.")
      .Field("screenHeight", &S::screenHeight)
      .Field("screenDpi", &S::screenDpi)
      .Field("safeArea", &S::safeArea)
      .Doc("In pixels from the bottom left corner; null is the whole screen.")
      .Field("grantedPermissions", &S::grantedPermissions)
      .Doc("The runtime permissions granted, such as \"android.permission.CAMERA\".")
      .Field("deviceModel", &S::deviceModel)
      .Field("deviceName", &S::deviceName)
      .Doc("As the person named the device.")
      .Field("deviceUniqueIdentifier", &S::deviceUniqueIdentifier)
      .Doc("What tells this device and application apart from others.")
      .Field("graphicsDeviceID", &S::graphicsDeviceID)
      .Field("graphicsDeviceName", &S::graphicsDeviceName)
      .Field("graphicsDeviceVendor", &S::graphicsDeviceVendor)
      .Field("graphicsDeviceVendorID", &S::graphicsDeviceVendorID)
      .Field("graphicsDeviceVersion", &S::graphicsDeviceVersion)
      .Field("graphicsMemorySize", &S::graphicsMemorySize)
      .Doc("Megabytes.")
      .Field("operatingSystem", &S::operatingSystem)
      .Field("processorType", &S::processorType)
      .Field("processorCount", &S::processorCount)
      .Field("processorFrequency", &S::processorFrequency)
      .Doc("MHz.")
      .Field("systemMemory", &S::systemMemory)
      .Doc("Megabytes.");
}

}  // namespace

// The facts are registered first, so the Platform and Reachability enums are known before the
// properties that return them.
void Application::Describe(Registry& types) {
  DescribeFacts(types);
  using A = Application;
  // The lambdas call Facts at each access, so a script gets what the settings hold at that moment
  // and not a copy from registration. The language is given by name here, not as the number from
  // LanguageNumber. Quit takes 0 when a script leaves the code out, the same default as in C++.
  // SetPaused, SetFocused, SetExit and the scene hooks are not published, as they are for the host
  // and for what opens scenes.
  types.Statics("Engine.Application")
      .StaticProperty("platform", [] { return Facts().platform; })
      .StaticProperty("isEditor", [] { return Facts().editor; })
      .StaticProperty("identifier", [] { return Facts().identifier; })
      .StaticProperty("version", [] { return Facts().version; })
      .StaticProperty("systemLanguage", [] { return Facts().language; })
      .StaticProperty("engineVersion", [] { return std::string(A::EngineVersion()); })
      .StaticProperty("internetReachability", [] { return Facts().reachability; })
      .StaticProperty("persistentDataPath", [] { return Facts().persistentDataPath; })
      .StaticProperty("streamingDataPath", [] { return Facts().streamingDataPath; })
      .StaticProperty("isPlaying", &A::IsPlaying)
      .StaticProperty("isPaused", &A::IsPaused)
      .StaticProperty("isFocused", &A::IsFocused)
      .Static("Quit", &A::Quit, {0})
      .Names("code")
      .Doc("Ends the program with this exit code once the frame is over.");
  // The safe area goes through Application::SafeArea and not the settings field, so a script gets
  // the whole screen where the field is null and need not handle that case.
  types.Statics("Engine.Screen")
      .StaticProperty("dpi", [] { return Facts().screenDpi; })
      .StaticProperty("safeArea", &A::SafeArea);
  // These are plain reads of the settings, in the units given with the fields above: MHz for the
  // processor's frequency and megabytes for the memory.
  types.Statics("Engine.Device")
      .StaticProperty("model", [] { return Facts().deviceModel; })
      .StaticProperty("operatingSystem", [] { return Facts().operatingSystem; })
      .StaticProperty("apiLevel", [] { return Facts().apiLevel; })
      .StaticProperty("processorType", [] { return Facts().processorType; })
      .StaticProperty("processorCount", [] { return Facts().processorCount; })
      .StaticProperty("processorFrequency", [] { return Facts().processorFrequency; })
      .StaticProperty("systemMemory", [] { return Facts().systemMemory; });
}

// Both functions take the permission's full name, in the form shown for grantedPermissions above.
void Permissions::Describe(Registry& types) {
  types.Statics("Engine.Permissions")
      .Static("Request", &Permissions::Request)
      .Names("name")
      .Static("IsGranted", &Permissions::IsGranted)
      .Names("name");
}

void Preferences::Describe(Registry& types) {
  using P = Preferences;
  // A missing key, or one of another kind, gives the fallback when there is one, else nil.
  auto withFallback = [](auto get) {
    // The getter is captured by value, because the returned function is kept by the registry after
    // Describe has returned. The one generic wrapper serves all three getters, whose results
    // differ in type, by turning what was found into a Value.
    return [get](const std::string& key, const Value& fallback) -> Value {
      // The test is whether something was found, not what it holds. With a volume stored as 0.0
      // and a fallback of 1.0, GetFloat gives 0.0. The fallback is returned as it came, without a
      // check of its type, so GetInt with a text as its fallback can give that text.
      const auto found = get(key);
      return found ? Value(*found) : fallback;
    };
  };
  // The getters go through the wrapper and the other functions are registered as they are. A key
  // is read back with the getter of the kind it was set with: after SetString, GetInt on the same
  // key gives the fallback.
  types.Statics("Engine.Preferences")
      .Static("GetString", withFallback(&P::GetString))
      .Names("key, fallback")
      .Static("GetInt", withFallback(&P::GetInt))
      .Names("key, fallback")
      .Static("GetFloat", withFallback(&P::GetFloat))
      .Names("key, fallback")
      .Static("SetString", &P::SetString)
      .Names("key, value")
      .Static("SetInt", &P::SetInt)
      .Names("key, value")
      .Static("SetFloat", &P::SetFloat)
      .Names("key, value")
      .Static("HasKey", &P::HasKey)
      .Names("key")
      .Static("DeleteKey", &P::DeleteKey)
      .Names("key")
      .Static("DeleteAll", &P::DeleteAll)
      .Static("Save", &P::Save);
}

}  // namespace engine
