// What the scripts learn about the device: its lasting identifier, model, system, addresses and
// reachability. Main thread only.
#pragma once

#include <string>

namespace Game {

class DeviceInfo {
 public:
  // Made once per installation and kept under "DeviceUniqueIdentifierKey": a random GUID's bytes in
  // Base64 without "=" and "+" (so at most 22 characters; "/" stays). Cached for the process.
  static std::string GetDeviceUniqueIdentifier();

  static std::string GetDeviceModel();
  static std::string GetOperatingSystem();
  static std::string GetDeviceType();  // "android", "ios", else "editor"

  // The first address of that family of the local host name; "" when there is none.
  static std::string GetIpv4();
  static std::string GetIpv6();
  // The hardware address of the first interface that is "en0" or has one; "" when none.
  static std::string GetMacAddress();

  static bool IsNetworkEnabled();  // any reachability
  static bool IsWiFikEnabled();    // over the local network
};

}  // namespace Game
