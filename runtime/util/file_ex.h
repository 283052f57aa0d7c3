// Quiet file helpers for the patch manager, the downloaders and the scripts: a missing file reads
// as empty, copies and moves replace their target, and a write creates its folder first and logs
// what goes wrong instead of throwing. Paths are plain file-system paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/data/bytes.h"
#include "platform/base/data/date_time.h"

namespace Framework {

// How WriteAllText turns its UTF-8 text into bytes. None writes a byte-order mark.
enum class TextEncoding { UTF8, ASCII, Unicode, BigEndianUnicode, UTF32 };

class FileEx {
 public:
  static bool Exists(const std::string& path);
  // Empty when the file does not exist; any other failure throws.
  static std::string ReadAllText(const std::string& path);
  static std::optional<base::Bytes> ReadAllBytes(const std::string& path);
  static int64_t GetFileSize(const std::string& path);

  // A missing source changes nothing, and so does a target that is the source itself.
  static void Copy(const std::string& source, const std::string& target);
  static void Move(const std::string& source, const std::string& target);
  static void Delete(const std::string& path);

  // The file appears whole or not at all: it is written under a temporary name and renamed, so a
  // failure leaves the earlier content. Failures are logged, never thrown. The last flag is
  // accepted for the scripts' sake and does nothing on this platform.
  static void WriteAllText(const std::string& path, const std::string& text, TextEncoding encoding,
                           bool setNoBackupFlagOnIOS);
  static void WriteAllText(const std::string& path, const std::string& text,
                           bool setNoBackupFlagOnIOS);
  static void WriteAllBytes(const std::string& path, const base::Bytes& bytes,
                            bool setNoBackupFlagOnIOS);

  // In local time; now when the file does not exist.
  static base::DateTime GetLastWriteTime(const std::string& path);

  // UTF-8 text in another encoding; ASCII turns what it cannot hold into "?".
  static base::Bytes Encode(const std::string& text, TextEncoding encoding);
};

}  // namespace Framework
