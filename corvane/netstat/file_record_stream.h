// A statistics file open for writing records: appended to, or made anew. Each write goes to the
// system at once, so a killed process leaves what was written; Flush puts it on the disk.
#pragma once

#include <string>

#include "corvane/netstat/record_stream.h"

namespace QuenMoor::CorVane::NetStat {

class FileRecordStream : public IRecordStream {
 public:
  enum class Mode { Append, Create };

  // Throws a base::FileError naming the path.
  FileRecordStream(std::string path, Mode mode);
  FileRecordStream(const FileRecordStream&) = delete;
  FileRecordStream& operator=(const FileRecordStream&) = delete;
  ~FileRecordStream() override;

  void Write(std::string_view bytes) override;
  uint64_t Position() const override { return _position; }
  void Flush();
  void Close();

  // Cuts a statistics file back to its last whole record, and to nothing when its three header
  // records are not all whole: a write that a killed process left half done would misframe every
  // record appended after it. Gives the length kept.
  static uint64_t CutToWholeRecords(const std::string& path);

 private:
  std::string _path;
  int _descriptor = -1;
  uint64_t _position = 0;
};

}  // namespace QuenMoor::CorVane::NetStat
