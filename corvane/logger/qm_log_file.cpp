#include "corvane/logger/qm_log_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/system/files.h"

namespace QuenMoor::CorVane::Logger {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw base::FileError(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

void QMLogFile::Open(const std::string& path) {
  Close();
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail("Cannot open", path);
  const off_t end = ::lseek(descriptor, 0, SEEK_END);
  if (end < 0) {
    ::close(descriptor);
    Fail("Cannot seek in", path);
  }
  _descriptor = descriptor;
  _path = path;
  _length = static_cast<uint64_t>(end);
}

void QMLogFile::Write(std::string_view text, std::string& buffer, const QMLoggerConfig::Key& key) {
  if (!IsOpen()) throw base::FileError("The log file is not open");
  if (buffer.empty()) throw base::ArgumentError("The log buffer has no room");
  while (!text.empty()) {
    const size_t piece = std::min(text.size(), buffer.size());
    std::memcpy(buffer.data(), text.data(), piece);
    EncryptText(buffer.data(), piece, key, _length);
    size_t written = 0;
    while (written < piece) {
      const ssize_t count = ::write(_descriptor, buffer.data() + written, piece - written);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) Fail("Cannot write", _path);
      written += static_cast<size_t>(count);
    }
    _length += piece;
    text.remove_prefix(piece);
  }
}

void QMLogFile::Flush() {
  if (IsOpen() && ::fsync(_descriptor) != 0) Fail("Cannot sync", _path);
}

void QMLogFile::Close() {
  if (!IsOpen()) return;
  ::close(_descriptor);
  _descriptor = -1;
}

void EncryptText(char* buffer, size_t length, const QMLoggerConfig::Key& key, uint64_t position) {
  for (size_t i = 0; i < length; ++i) {
    buffer[i] = static_cast<char>(buffer[i] ^ key[(position + i) % QMLoggerConfig::kKeyLength]);
  }
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) Fail("Cannot move " + from + " to", to);
  // A file system without that kind of rename: a hard link refuses an existing name as well.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    Fail("Cannot move " + from + " to", to);
  }
  ::unlink(from.c_str());
  return true;
}

}  // namespace QuenMoor::CorVane::Logger
