// The handheld device's own feedback and hand-overs: the platform's default short vibration and
// opening an address with the system. A desktop run has neither, so it counts the vibrations and
// keeps the addresses for a person or a test to see. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Handheld {
 public:
  static void Vibrate();
  // How often the device has vibrated since the process began.
  static int64_t Vibrations();
  // Hands the address to the system, which opens it in the application that takes it. The desktop
  // stand-in opens nothing and keeps the addresses, oldest first.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
};

}  // namespace engine
