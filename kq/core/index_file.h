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

// Rewrites the whole index under a temporary name.
void WriteIndex(const std::string& path, const std::vector<std::string>& lines);

// The index could not be written, so nothing on the disk has changed.
class IndexWriteError : public base::Error {
 public:
  using Error::Error;
};

// Replaces a data file and the index that names it. Both are written aside first, and the index
// goes in place before the data, so that a failure at any point leaves the old data readable under
// the old index: when the data cannot be put in place, the old lines are written back. Throws
// IndexWriteError when the index failed, and the data's own error when the data did.
void WriteEntry(const std::string& dataPath, std::string_view data, const std::string& indexPath,
                const std::vector<std::string>& lines, const std::vector<std::string>& oldLines);

}  // namespace kq
