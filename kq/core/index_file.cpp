/*
 * Turns index entries into lines and back, and replaces index and data files on disk. Reading
 * drops the empty piece that the closing line feed leaves, and WriteEntry orders its commits so
 * that the old data keeps an index that fits it.
 */
#include "kq/core/index_file.h"

#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"

namespace kq {

// "a|10|5" gives key a, size 10 and time 5. A key containing the separator would shift the fields:
// "a|b|10|5" fails because b is not a number.
IndexLine IndexLine::Parse(std::string_view line) {
  const auto fields = base::Split(line, CFG_SEPARATOR);
  const auto size = fields.size() >= 3 ? base::ParseNumber<int64_t>(fields[1]) : std::nullopt;
  const auto timestamp = fields.size() >= 3 ? base::ParseNumber<int64_t>(fields[2]) : std::nullopt;
  if (!size || !timestamp) {
    throw base::Error("the index line \"" + base::ToValidUtf8(line) + "\" is not well-formed");
  }
  return {fields[0], *size, *timestamp};
}

bool IndexLine::IsStorable(std::string_view key) {
  // The length is given explicitly because the set ends in a NUL, which would otherwise be cut
  // off.
  return key.find_first_of(std::string_view("|\n\r\0", 4)) == key.npos;
}

std::string IndexLine::ToString() const {
  return key + CFG_SEPARATOR + std::to_string(size) + CFG_SEPARATOR + std::to_string(timestamp);
}

std::vector<std::string> ReadIndexLines(const std::string& path) {
  namespace files = base::files;
  // A folder in the index's place must not read as "no index", which would orphan every entry.
  if (!files::IsFile(path) && !files::IsFolder(path)) return {};
  std::vector<std::string> lines;
  for (auto& line : base::Split(files::Read(path), '\n')) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

std::string IndexText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return text;
}

}  // namespace

void WriteIndex(const std::string& path, const std::vector<std::string>& lines) {
  base::files::Write(path, IndexText(lines));
}

void WriteEntry(const std::string& dataPath, std::string_view data, const std::string& indexPath,
                const std::vector<std::string>& lines, const std::vector<std::string>& oldLines) {
  base::files::AtomicWriter file(dataPath);
  // Written before the index is touched, so a failure here leaves with its own error and the old
  // index in place.
  file.Write(data);
  try {
    base::files::AtomicWriter index(indexPath);
    index.Write(IndexText(lines));
    index.Commit();
  } catch (const std::exception& failure) {
    throw IndexWriteError(failure.what());
  }
  try {
    file.Commit();
  } catch (...) {
    try {
      WriteIndex(indexPath, oldLines);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // The new line names data that is not there, and goes at the next opening.
    }
    // Passes on the error of the data commit, even when restoring the index has failed too.
    throw;
  }
}

}  // namespace kq
