// An open log file: bytes go to its end, scrambled by their offset in the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "corvane/logger/qm_logger_config.h"

namespace QuenMoor::CorVane::Logger {

class QMLogFile {
 public:
  QMLogFile() = default;
  QMLogFile(const QMLogFile&) = delete;
  QMLogFile& operator=(const QMLogFile&) = delete;
  ~QMLogFile() { Close(); }

  // Opens for appending, creating the file when missing. Throws a FileError.
  void Open(const std::string& path);
  bool IsOpen() const { return _descriptor >= 0; }
  const std::string& path() const { return _path; }
  uint64_t length() const { return _length; }

  // Scrambles the text through `buffer` piece by piece and appends it.
  void Write(std::string_view text, std::string& buffer, const QMLoggerConfig::Key& key);
  // Makes what was written survive a power cut.
  void Flush();
  void Close();

 private:
  int _descriptor = -1;
  std::string _path;
  uint64_t _length = 0;
};

// Byte i of the buffer is XORed with key byte (position + i) mod 32. Scrambling twice restores.
void EncryptText(char* buffer, size_t length, const QMLoggerConfig::Key& key, uint64_t position);

// Moves a file under a name that must not exist yet: false, with nothing moved, when it does.
bool MoveWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace QuenMoor::CorVane::Logger
