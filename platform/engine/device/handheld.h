// The handheld device's own feedback: the platform's default short vibration. A desktop run has no
// motor, so it counts the vibrations for a person or a test to see. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Handheld {
 public:
  static void Vibrate();
  // How often the device has vibrated since the process began.
  static int64_t Vibrations();
};

}  // namespace engine
