/*
 * Wraps the system's file calls so that a failed operation throws a FileError, while the type
 * tests just answer false. Reading goes through ReadInChunks, which Read and Copy share. Write and
 * Copy go through AtomicWriter, which fills a temporary file beside the target and renames it over
 * the target on Commit. SyncAll spreads many flushes over a few threads. The path helpers at the
 * end work on text alone.
 */
#include "platform/base/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/base/system/scope_exit.h"
#include "platform/base/text/strings.h"

namespace base {
namespace files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, std::error_code code) {
  throw FileError(path + ": " + code.message());
}

// Reads errno, so it must directly follow the failed call, before anything else can overwrite it.
[[noreturn]] void Fail(const std::string& path) { Fail(path, {errno, std::generic_category()}); }

// The system would end the path at a NUL and so reach another file.
const char* Checked(const std::string& path) {
  if (path.find('\0') != std::string::npos) throw FileError("a path holds a NUL character");
  return path.c_str();
}

int Open(const std::string& path, int flags) {
  // O_CLOEXEC keeps the descriptor out of programs started later. The mode counts only when
  // O_CREAT makes a file, and the umask narrows it.
  const int descriptor = ::open(Checked(path), flags | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail(path);
  return descriptor;
}

void WriteAll(int descriptor, std::string_view bytes, const std::string& path) {
  // One write may take only part: if 4 of 10 bytes go out, the next round offers the other 6. An
  // interrupted call takes none and is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail(path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

bool HasType(const std::string& path, mode_t type) {
  struct stat status{};
  // stat follows symbolic links, so a link to a file counts as a file and a broken link as
  // nothing.
  return path.find('\0') == std::string::npos && ::stat(path.c_str(), &status) == 0 &&
         (status.st_mode & S_IFMT) == type;
}

struct stat Status(const std::string& path) {
  struct stat status{};
  if (::stat(Checked(path), &status) != 0) Fail(path);
  return status;
}

template <class Iterator>
std::vector<std::string> Entries(const std::string& folder, bool (*wanted)(const std::string&)) {
  std::vector<std::string> found;
  if (!IsFolder(folder)) return found;
  std::error_code code;
  // The error_code forms keep the iterator from throwing its own exception type. An error also
  // ends the loop, so `code` must be checked after it.
  for (Iterator entry(folder, code); !code && entry != Iterator(); entry.increment(code)) {
    if (wanted(entry->path())) found.push_back(entry->path());
  }
  if (code) Fail(folder, code);
  // The system lists entries in no fixed order. Sorting is by bytes, so "a10" comes before "a2".
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

bool IsFile(const std::string& path) { return HasType(path, S_IFREG); }
bool IsFolder(const std::string& path) { return HasType(path, S_IFDIR); }
uint64_t Size(const std::string& path) { return Status(path).st_size; }

DateTime LastWriteTime(const std::string& path) {
  const timespec time = Status(path).st_mtim;
  return DateTime::FromUnixMicroseconds(int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000);
}

std::optional<DateTime> BirthTime(const std::string& path) {
  struct statx status{};
  if (::statx(AT_FDCWD, Checked(path), 0, STATX_BTIME, &status) != 0) Fail(path);
  // The call succeeds even where no birth time is kept; only the mask tells whether the field was
  // filled.
  if (!(status.stx_mask & STATX_BTIME)) return std::nullopt;
  return DateTime::FromUnixMicroseconds(int64_t{status.stx_btime.tv_sec} * 1'000'000 +
                                        status.stx_btime.tv_nsec / 1000);
}

Bytes Read(const std::string& path) {
  Bytes bytes;
  ReadInChunks(path, [&](std::string_view chunk) { bytes += chunk; });
  return bytes;
}

void ReadInChunks(const std::string& path, const std::function<void(std::string_view)>& consume) {
  const int descriptor = Open(path, O_RDONLY);
  // Closes the file also when `consume` throws.
  ScopeExit close([&] { ::close(descriptor); });
  // Reused for each chunk, so `consume` must copy what it wants to keep beyond the call.
  char buffer[64 * 1024];
  // Only 0, the end of the file, stops the loop. A negative count enters the body, where an
  // interrupted read is retried and other errors throw.
  while (const ssize_t count = ::read(descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail(path);
    if (count > 0) consume({buffer, static_cast<size_t>(count)});
  }
}

void Write(const std::string& path, std::string_view bytes) {
  AtomicWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

void Append(const std::string& path, std::string_view bytes) {
  // Unlike Write, this changes the file in place and does not sync; a failure may leave part of
  // the bytes in it.
  const int descriptor = Open(path, O_WRONLY | O_CREAT | O_APPEND);
  ScopeExit close([&] { ::close(descriptor); });
  WriteAll(descriptor, bytes, path);
}

void Move(const std::string& from, const std::string& to) {
  // rename cannot cross file systems; such a move throws.
  if (::rename(Checked(from), Checked(to)) != 0) Fail(from + " -> " + to);
}

void Copy(const std::string& from, const std::string& to) {
  AtomicWriter writer(to);
  // If reading fails, the writer's destructor drops the temporary file and an existing `to` stays
  // as it was. Permissions are not carried over.
  ReadInChunks(from, [&](std::string_view chunk) { writer.Write(chunk); });
  writer.Commit(false);
}

void Remove(const std::string& path) {
  std::error_code code;
  // remove_all counts a missing path as success, and removes a symbolic link itself, not its
  // target.
  fs::remove_all(Checked(path), code);
  if (code) Fail(path, code);
}

void CreateFolders(const std::string& path) {
  // paths::Folder gives an empty path for a bare file name; it means the current folder, which is
  // already there.
  if (path.empty()) return;
  std::error_code code;
  fs::create_directories(Checked(path), code);
  if (code) Fail(path, code);
}

void Sync(const std::string& path) {
  // Read access is enough for fsync, and a folder could not be opened for writing at all.
  const int descriptor = Open(path.empty() ? "." : path, O_RDONLY);
  ScopeExit close([&] { ::close(descriptor); });
  if (::fsync(descriptor) != 0) Fail(path);
}

std::vector<std::string> SyncAll(const std::vector<std::string>& paths) {
  // Threads that wait for the disk, not processors; enough for the device to merge their flushes.
  // Each holds one file open at a time, so that any number of files fits the process's limit.
  constexpr size_t kWaiters = 8;
  std::vector<std::string> errors(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    try {
      // Only starts the writing back, which the syncs below then wait for.
      const int descriptor = Open(paths[i].empty() ? "." : paths[i], O_RDONLY);
      ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
      ::close(descriptor);
    } catch (const std::exception& error) {
      // The second pass skips paths that already have an error, so the first one is what the
      // caller gets.
      errors[i] = error.what();
    }
  }
  // Hands each index to exactly one thread, so the threads write to different elements of `errors`
  // and need no lock.
  std::atomic<size_t> next = 0;
  const auto wait = [&] {
    for (size_t i = next++; i < paths.size(); i = next++) {
      if (!errors[i].empty()) continue;
      // An exception that left a thread's function would end the process.
      try {
        Sync(paths[i]);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  std::vector<std::thread> waiters;
  // Starts at 1 because the calling thread works too: 3 paths use 2 extra threads, 100 use 7, and
  // none or one use no extra thread.
  for (size_t i = 1; i < std::min(kWaiters, paths.size()); ++i) waiters.emplace_back(wait);
  wait();
  // The threads use this function's locals, so they must finish before it returns.
  for (std::thread& waiter : waiters) waiter.join();
  return errors;
}

std::vector<std::string> List(const std::string& folder) {
  return Entries<fs::directory_iterator>(folder, IsFile);
}

std::vector<std::string> ListRecursively(const std::string& folder) {
  // By default this iterator does not descend into symbolic links to folders.
  return Entries<fs::recursive_directory_iterator>(folder, IsFile);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return Entries<fs::directory_iterator>(folder, IsFolder);
}

AtomicWriter::AtomicWriter(std::string path) : _path(std::move(path)) {
  // Short, so that it fits wherever the final name does; distinct, for writers of one path.
  static std::atomic<unsigned> serial = 0;
  Checked(_path);
  // In the target's own folder, so that the rename stays within one file system. For "a/b.txt",
  // process 42's first writer uses "a/.42-1.partial".
  _temporary = paths::Join(paths::Folder(_path), "." + std::to_string(::getpid()) + "-" +
                                                     std::to_string(++serial) + ".partial");
  // O_TRUNC empties a leftover from an earlier process that had the same id.
  _descriptor = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (_descriptor < 0) Fail(_path);
}

// Without a Commit this discards the temporary file and leaves the target untouched. After a
// successful one both members are cleared and nothing happens.
AtomicWriter::~AtomicWriter() {
  if (_descriptor >= 0) ::close(_descriptor);
  if (!_temporary.empty()) ::unlink(_temporary.c_str());
}

void AtomicWriter::Write(std::string_view bytes) { WriteAll(_descriptor, bytes, _path); }

void AtomicWriter::StartWriteback() {
  // Advice only: a system that cannot start it early writes the file back all the same.
  ::sync_file_range(_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void AtomicWriter::Commit(bool sync) {
  // Must precede the rename: otherwise a power cut could leave the final name on a file whose
  // content never reached the disk.
  if (sync && ::fsync(_descriptor) != 0) Fail(_path);
  // The member is reset before the result is checked, because a failed close must not be repeated:
  // the number may already belong to another file.
  if (::close(std::exchange(_descriptor, -1)) != 0) Fail(_path);
  if (::rename(_temporary.c_str(), _path.c_str()) != 0) Fail(_path);
  _temporary.clear();
  // The rename is an entry in the folder, so the folder needs its own sync. If this throws, the
  // new file is already in place.
  if (sync) Sync(paths::Folder(_path));
}

}  // namespace files

namespace paths {

std::string Join(std::string_view left, std::string_view right) {
  std::string path(left);
  // Adds a slash only between two non-empty parts. A leading slash on the right is kept: "a" and
  // "/b" give "a//b".
  if (!left.empty() && !right.empty() && !left.ends_with('/')) path += '/';
  return path += right;
}

std::string Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  // Keeping at least one character preserves the root: "/a" gives "/", while a bare "a" gives "".
  return slash == path.npos ? "" : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string FileName(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return std::string(path.substr(path.rfind('/') + 1));
}

std::string Stem(std::string_view path) {
  const std::string name = FileName(path);
  // Cuts at the last dot: "a.tar.gz" gives "a.tar", and ".profile" gives an empty stem with
  // ".profile" as its extension. Without a dot the whole name remains.
  return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) { return FileName(path).substr(Stem(path).size()); }

bool IsPlainName(std::string_view name) {
  // The length 3 is spelled out because a view made from the bare literal would end at its NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

bool StaysInside(std::string_view path) {
  // Backslashes count as separators too, so "..\x" is refused like "../x".
  const std::string forward = ReplaceAll(path, "\\", "/");
  // The added slashes let one search find ".." at the start, middle or end, while a name such as
  // "a..b" still passes.
  return !forward.starts_with('/') && path.find('\0') == path.npos &&
         !Contains("/" + forward + "/", "/../");
}

}  // namespace paths
}  // namespace base
