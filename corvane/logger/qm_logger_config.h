// Where the log capture keeps its files, and the key that scrambles them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace QuenMoor::CorVane::Logger {

// The settings section "corvaneLogger". The log server restores uploaded files with the same key,
// so a build must carry the server's: 32 lower-case hexadecimal characters.
struct QMLoggerSettings {
  std::string scrambleKey;  // never written to a log
};

class QMLoggerConfig {
 public:
  static constexpr size_t kKeyLength = 32;
  using Key = std::array<uint8_t, kKeyLength>;

  // Once: the log folder becomes "Logs" below the engine's persistent data folder.
  static void Initialize();
  static bool _isInitialized();
  // Empty before Initialize.
  static std::string LOG_STORAGE_DIR();

  // The key's 32 ASCII bytes; absent when the setting is not such a key.
  static std::optional<Key> ScrambleKey();
};

}  // namespace QuenMoor::CorVane::Logger
