// The keys as the frames see them: a key that the host reports between two frames counts as gone
// down, or up, throughout the next frame, and as held until it is reported up. A phone's back
// button is the key "escape". Main thread only.
#pragma once

#include <string_view>

namespace engine {

class Keyboard {
 public:
  // For the host, between frames. Keys are named in lower case: "escape", "a", "return".
  static void Press(std::string_view key);
  static void Release(std::string_view key);

  static bool IsHeld(std::string_view key);
  static bool WentDown(std::string_view key);
  static bool WentUp(std::string_view key);
  static bool AnyHeld();
  static bool AnyDown();
};

}  // namespace engine
