// Files and folders, named by UTF-8 paths. A failure throws a FileError that names the path.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/base/data/date_time.h"
#include "platform/base/types/errors.h"

namespace base {

class FileError : public Error {
 public:
  using Error::Error;
};

namespace files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
uint64_t Size(const std::string& path);
DateTime LastWriteTime(const std::string& path);
// When the file was made, where the file system keeps that; absent where it does not.
std::optional<DateTime> BirthTime(const std::string& path);

Bytes Read(const std::string& path);
void ReadInChunks(const std::string& path, const std::function<void(std::string_view)>& consume);

// All or nothing, and on the disk when it returns. The folder must exist.
void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);

// Replaces a file at `to`.
void Move(const std::string& from, const std::string& to);
void Copy(const std::string& from, const std::string& to);
// A file or a whole folder; a missing one is no failure.
void Remove(const std::string& path);
void CreateFolders(const std::string& path);
// Makes the content of a file, or the names in a folder, survive a power cut.
void Sync(const std::string& path);
// Sync for many files at once: the disk is given all their writes together and the waits overlap,
// where one Sync after another would wait for each file in turn. Gives the error of each path, in
// order, empty for a file that was synced.
std::vector<std::string> SyncAll(const std::vector<std::string>& paths);

// Full paths, sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder);
std::vector<std::string> ListRecursively(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

// Writes under a temporary name; only Commit makes the file appear under its own.
class AtomicWriter {
 public:
  explicit AtomicWriter(std::string path);
  AtomicWriter(const AtomicWriter&) = delete;
  AtomicWriter& operator=(const AtomicWriter&) = delete;
  ~AtomicWriter();

  void Write(std::string_view bytes);
  // Has the system begin to write what was written out to the disk, without waiting for it, so
  // that a later Sync of the file finds less to wait for.
  void StartWriteback();
  // Without `sync` the file survives a killed process but perhaps not a power cut.
  void Commit(bool sync = true);

 private:
  std::string _path;
  std::string _temporary;
  int _descriptor = -1;
};

}  // namespace files

// Text operations on paths with "/" between their parts. None touches the disk.
namespace paths {

std::string Join(std::string_view left, std::string_view right);
std::string Folder(std::string_view path);     // "a/b/c.txt" -> "a/b"
std::string FileName(std::string_view path);   // "a/b/c.txt" -> "c.txt"
std::string Stem(std::string_view path);       // "a/b/c.txt" -> "c"
std::string Extension(std::string_view path);  // "a/b/c.txt" -> ".txt"

// One name that cannot lead anywhere else: not empty, "." or "..", and without "/", "\" or NUL.
bool IsPlainName(std::string_view name);
// A path that stays inside the folder it is joined to: not absolute, no ".." part, no NUL.
bool StaysInside(std::string_view path);

}  // namespace paths
}  // namespace base
