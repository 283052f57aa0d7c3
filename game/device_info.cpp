/*
 * Answers the scripts' questions about the device, mostly by reading the engine's application
 * facts afresh on each call. The identifier is different: it is taken from the process-wide cache,
 * then from the stored preferences, and is made anew only when both are empty. Addresses come from
 * a name lookup or the interface list.
 */
#include "game/device_info.h"

#include "platform/base/data/random.h"
#include "platform/base/system/global.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "platform/net/interfaces.h"
#include "platform/net/name_lookup.h"
#include "runtime/host/debug.h"

namespace Game {
namespace {

using engine::Application, engine::Platform, engine::Reachability;

constexpr const char* kIdentifierKey = "DeviceUniqueIdentifierKey";

struct Cached {
  std::string identifier;
};

// A GUID's 16 bytes encode to 24 characters, two of them "=" padding, which leaves 22. Each "+"
// removed shortens the text further, so its length varies.
std::string NewIdentifier() {
  std::string text = base::EncodeBase64(base::Guid::New().ToBytes());
  std::erase(text, '=');
  std::erase(text, '+');
  return text;
}

std::string FirstAddress(net::AddressFamily family) {
  const std::vector<std::string> found = net::LookUpHostNow(net::OwnHostName(), family);
  return found.empty() ? "" : found.front();
}

}  // namespace

std::string DeviceInfo::GetDeviceUniqueIdentifier() {
  std::string& cached = base::Global<Cached>().identifier;
  if (!cached.empty()) return cached;
  cached = engine::Preferences::GetString(kIdentifierKey).value_or("");
  if (cached.empty()) {
    cached = NewIdentifier();
    // Stored and saved at once, so that the next start finds this identifier instead of making
    // another.
    engine::Preferences::SetString(kIdentifierKey, cached);
    engine::Preferences::Save();
  }
  return cached;
}

std::string DeviceInfo::GetDeviceModel() { return Application::Facts().deviceModel; }
std::string DeviceInfo::GetOperatingSystem() { return Application::Facts().operatingSystem; }

std::string DeviceInfo::GetDeviceType() {
  switch (Application::Facts().platform) {
    case Platform::Android:
      return "android";
    case Platform::IOS:
      return "ios";
    // Any platform other than the two above lands here, not just an editor.
    default:
      return "editor";
  }
}

std::string DeviceInfo::GetIpv4() { return FirstAddress(net::AddressFamily::V4); }
std::string DeviceInfo::GetIpv6() { return FirstAddress(net::AddressFamily::V6); }

std::string DeviceInfo::GetMacAddress() {
  // A listing that throws is logged and gives the same empty string as a device without hardware
  // addresses.
  try {
    for (const net::InterfaceAddress& each : net::ListInterfaces()) {
      if (each.name == "en0" || !each.hardwareAddress.empty()) return each.hardwareAddress;
    }
  } catch (const std::exception& error) {
    Debug::LogWarning(std::string("[DeviceInfo] ") + error.what());
  }
  return "";
}

bool DeviceInfo::IsNetworkEnabled() {
  return Application::Facts().reachability != Reachability::NotReachable;
}

bool DeviceInfo::IsWiFikEnabled() {
  return Application::Facts().reachability == Reachability::LocalNetwork;
}

}  // namespace Game
