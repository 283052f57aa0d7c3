// The index files of the blob storage and the download cache: one entry a line, "key|size|time",
// each line ended by a line feed. Both are rewritten whole, under a temporary name, so a crash or a
// failed write leaves the previous index in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/system/files.h"

namespace kq {

struct IndexLine {
  static constexpr char CFG_SEPARATOR = '|';

  // Throws a base::Error naming the line when it has fewer than three fields or a number is bad.
  // Fields after the third are ignored.
  static IndexLine Parse(std::string_view line);
  // Whether a key can be written to a line and read back: no separator, line break or NUL.
  static bool IsStorable(std::string_view key);

  std::string ToString() const;

  std::string key;
  int64_t size = 0;
  int64_t timestamp = 0;
};

// The non-empty lines of an index file. A missing file has none; anything else in its place, or a
// file that cannot be read, throws.
std::vector<std::string> ReadIndexLines(const std::string& path);

// The whole index, written to a temporary file that only Commit puts in place.
class IndexWriter {
 public:
  IndexWriter(const std::string& path, const std::vector<std::string>& lines);
  void Commit() { _writer.Commit(); }

 private:
  base::files::AtomicWriter _writer;
};

}  // namespace kq
