// The number of each key that engine::Keyboard names, for code that speaks of keys by number: the
// printable characters by their ASCII code ("a" 97, "escape" 27), the others from 256 up.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct KeyCode {
  int code;
  std::string_view name;  // as engine::Keyboard names it
};

class KeyCodes {
 public:
  // Every key with a number, in ascending order of it.
  static std::span<const KeyCode> All();
  static std::optional<int> Of(std::string_view name);
  // Empty for a number that no key has.
  static std::string_view NameOf(int code);
};

}  // namespace engine
