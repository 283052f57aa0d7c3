// The 128-bit hash that names one version of a bundle: the first half of its file's SHA-256.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
  std::array<uint8_t, 16> bytes{};

  static Hash128 Of(std::string_view fileBytes);
  // 32 hexadecimal digits in either case; nothing for any other text.
  static std::optional<Hash128> Parse(std::string_view text);

  bool IsValid() const { return *this != Hash128(); }  // the all-zero hash names no version
  std::string ToString() const;                        // 32 lower-case digits
  bool operator==(const Hash128&) const = default;
};

}  // namespace engine
