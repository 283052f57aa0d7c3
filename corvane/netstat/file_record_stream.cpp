#include "corvane/netstat/file_record_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "corvane/netstat/msg_to_write.h"
#include "platform/base/system/files.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

constexpr size_t kHeaderRecords = 3;

[[noreturn]] void Fail(const std::string& path) {
  throw base::FileError(path + ": " + std::strerror(errno));
}

int32_t Word(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return static_cast<int32_t>(value);
}

}  // namespace

FileRecordStream::FileRecordStream(std::string path, Mode mode) : _path(std::move(path)) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  _descriptor = ::open(_path.c_str(), flags, 0644);
  if (_descriptor < 0) Fail(_path);
  if (mode == Mode::Append) {
    const off_t end = ::lseek(_descriptor, 0, SEEK_END);
    if (end < 0) {
      ::close(_descriptor);
      Fail(_path);
    }
    _position = static_cast<uint64_t>(end);
  }
}

FileRecordStream::~FileRecordStream() {
  if (_descriptor >= 0) ::close(_descriptor);
}

void FileRecordStream::Write(std::string_view bytes) {
  if (_descriptor < 0) throw base::FileError(_path + " is closed");
  while (!bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(_path);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    _position += static_cast<uint64_t>(written);
  }
}

void FileRecordStream::Flush() {
  if (_descriptor >= 0 && ::fdatasync(_descriptor) != 0) Fail(_path);
}

void FileRecordStream::Close() {
  if (_descriptor < 0) return;
  const int descriptor = _descriptor;
  _descriptor = -1;
  if (::close(descriptor) != 0) Fail(_path);
}

uint64_t FileRecordStream::CutToWholeRecords(const std::string& path) {
  const base::Bytes bytes = base::files::Read(path);
  size_t whole = 0, records = 0;
  while (bytes.size() - whole >= MsgToWrite::kHeaderBytes) {
    const int32_t length = Word(bytes, whole + 4);
    if (length < 0 ||
        bytes.size() - whole - MsgToWrite::kHeaderBytes < static_cast<size_t>(length)) {
      break;
    }
    whole += MsgToWrite::kHeaderBytes + static_cast<size_t>(length);
    ++records;
  }
  if (records < kHeaderRecords) whole = 0;
  if (whole != bytes.size() && ::truncate(path.c_str(), static_cast<off_t>(whole)) != 0) {
    Fail(path);
  }
  return whole;
}

}  // namespace QuenMoor::CorVane::NetStat
