// The section "android" of the settings: what the Java side of a desktop run answers, beside the
// facts of the section "device" (version name, API level), which it shares.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base {
class Registry;
}

namespace android {

struct AndroidSettings {
  int64_t versionCode = 1;
  // The application's meta-data entries; a name that is not here reads as null.
  std::map<std::string, std::string> metaData;
  bool hasNavigationBar = false;
  std::string adjustId;       // the attribution service's device id; empty when it has none
  std::string advertisingId;  // empty when the user has opted out
  // The Android id and the build properties, by their platform names ("androidId", "SERIAL",
  // "BOARD", "BRAND", "DEVICE", "DISPLAY", "HARDWARE", "MANUFACTURER", "MODEL", "PRODUCT").
  std::map<std::string, std::string> hardware;

  // What the device utility class answers: the packages installed beside the game, whether the
  // person lets it notify, the system's version text (absent reads as null) and the data of the
  // intent that launched the game (absent when it came without).
  std::vector<std::string> installedApps;
  bool notificationsEnabled = true;
  std::optional<std::string> systemVersion = "13";
  std::optional<std::string> launchData;

  // What the maker's SDK answers: the fields of its common report parameters by their Java names
  // ("appid", "QmUid", "Model"...; absent reads as null), the social network's user id after a
  // login, and the deferred app link that it finds (absent when there is none).
  std::map<std::string, std::string> publicParam;
  std::string socialUserId = "desktop-user";
  std::optional<std::string> deferredAppLink;
};

// The settings section, and the platform's own stand-in classes.
void DescribeAndroid(base::Registry& types);

}  // namespace android
