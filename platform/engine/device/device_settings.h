// The section "device" of the settings: what the device and the application say about themselves.
// A desktop run stands in for a phone, so every fact comes from here and none from the machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/engine/engine.h"

namespace engine {

enum class Platform { Android, IOS, MacOS, Windows, Linux };

// How the internet can be reached at the moment.
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct DeviceSettings {
  Platform platform = Platform::Android;
  bool editor = false;  // running inside the authoring tool rather than on a device

  std::string identifier = "com.example.dice.android";  // the application's, reverse-dotted
  std::string version = "1.0.0";
  int apiLevel = 33;
  std::string language = "English";
  std::string locale = "en-US";  // the culture's name, language and region; empty for none
  Reachability reachability = Reachability::LocalNetwork;

  // The writable folder that survives updates, and the read-only one inside the package.
  std::string persistentDataPath = "persistent";
  std::string streamingDataPath = "streaming";
  // The application's own data, and a cache that the system may clear.
  std::string dataPath = "data";
  std::string temporaryCachePath = "temporary";

  int screenWidth = 1080;  // pixels
  int screenHeight = 1920;
  float screenDpi = 420;
  // In pixels from the bottom left corner. Absent: the whole screen.
  std::optional<Rect> safeArea;
  // The runtime permissions that the person has granted, such as "android.permission.CAMERA".
  std::vector<std::string> grantedPermissions;

  std::string deviceModel = "Desktop stand-in";
  std::string deviceName = "Desktop";  // as the person named the device
  // What the system gives this device and application to tell it apart from others.
  std::string deviceUniqueIdentifier = "desktop-stand-in";
  int graphicsDeviceID = 0;
  std::string graphicsDeviceName = "Desktop stand-in";
  std::string graphicsDeviceVendor = "Desktop stand-in";
  int graphicsDeviceVendorID = 0;
  std::string graphicsDeviceVersion = "OpenGL ES 3.2";
  int graphicsMemorySize = 1024;  // megabytes
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string processorType = "x86_64";
  int processorCount = 8;
  int processorFrequency = 2400;  // MHz
  int systemMemory = 8192;        // megabytes
};

}  // namespace engine
