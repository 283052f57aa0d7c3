/*
 * Creates, copies, moves, empties and lists folders on top of the base file functions, keeping no
 * state between calls. Copy and Move follow one order: check the source, compare the two paths,
 * clear the target, then transfer. The listing methods fetch the direct children and filter them
 * with the wildcard match.
 */
#include "runtime/util/directory_ex.h"

#include <filesystem>

#include "platform/base/system/files.h"

namespace Framework {
namespace {

using namespace base;
namespace fs = std::filesystem;

void RequireFolder(const std::string& path) {
  if (!files::IsFolder(path)) throw FileError(path + ": no such folder");
}

// The pattern is tested against the last part of each path only, so the names of parent folders
// cannot make an entry fit.
std::vector<std::string> Matching(std::vector<std::string> paths, const std::string& pattern) {
  std::erase_if(paths, [&](const std::string& path) {
    return !DirectoryEx::Matches(paths::FileName(path), pattern);
  });
  return paths;
}

// The target is created before anything is copied, so an empty source folder still arrives as a
// folder. Without recursive, subfolders are left out altogether rather than created empty.
void CopyInto(const std::string& source, const std::string& target, bool recursive) {
  files::CreateFolders(target);
  for (const std::string& file : files::List(source)) {
    files::Copy(file, paths::Join(target, paths::FileName(file)));
  }
  if (!recursive) return;
  for (const std::string& folder : files::ListFolders(source)) {
    CopyInto(folder, paths::Join(target, paths::FileName(folder)), true);
  }
}

// Deleting the target would take the source with it, or the source would land inside itself.
void RefuseNested(const std::string& source, const std::string& target) {
  if (DirectoryEx::OverlapOf(source, target) == DirectoryEx::Overlap::Nested) {
    throw ArgumentError("one folder lies inside the other: " + source + ", " + target);
  }
}

}  // namespace

bool DirectoryEx::Exists(const std::string& path) { return files::IsFolder(path); }

void DirectoryEx::CreateDirectory(const std::string& path) {
  if (!files::IsFolder(path)) files::CreateFolders(path);
}

void DirectoryEx::Copy(const std::string& source, const std::string& target, bool recursive) {
  // Equal paths must leave here: the removal of the target below would otherwise delete the
  // source.
  if (!files::IsFolder(source) || OverlapOf(source, target) == Overlap::Same) return;
  RefuseNested(source, target);
  files::Remove(target);
  CopyInto(source, target, recursive);
}

void DirectoryEx::Move(const std::string& source, const std::string& target) {
  if (!files::IsFolder(source) || OverlapOf(source, target) == Overlap::Same) return;
  RefuseNested(source, target);
  // The status of the link itself is asked for, so a link that points nowhere still counts as
  // present and is removed. When nothing is there, only the parent is created, because the rename
  // supplies the last part of the path.
  if (fs::exists(fs::symlink_status(target))) {
    files::Remove(target);
  } else {
    files::CreateFolders(paths::Folder(target));
  }
  try {
    files::Move(source, target);
  } catch (const FileError&) {
    // A rename cannot cross file systems; a copy can.
    if (!files::IsFolder(source)) throw;
    // Reached only while the source is still a folder. It is removed after the whole copy has
    // finished, so a copy that throws midway leaves the source in place.
    CopyInto(source, target, true);
    files::Remove(source);
  }
}

void DirectoryEx::Clear(const std::string& path) {
  if (!files::IsFolder(path)) return;
  for (const std::string& file : files::List(path)) files::Remove(file);
  for (const std::string& folder : files::ListFolders(path)) files::Remove(folder);
}

void DirectoryEx::CreateNewDirectory(const std::string& path) {
  // The old folder goes first, so its content is lost, whereas CreateDirectory keeps the content
  // of a folder that exists.
  files::Remove(path);
  files::CreateFolders(path);
}

void DirectoryEx::Delete(const std::string& path) {
  // A path that names a file is left alone.
  if (files::IsFolder(path)) files::Remove(path);
}

std::vector<std::string> DirectoryEx::GetFiles(const std::string& path,
                                               const std::string& pattern) {
  RequireFolder(path);
  return Matching(files::List(path), pattern);
}

std::vector<std::string> DirectoryEx::GetDirectories(const std::string& path,
                                                     const std::string& pattern) {
  RequireFolder(path);
  return Matching(files::ListFolders(path), pattern);
}

// With the name "ab.txt" and the pattern "*.txt", the star first takes nothing; "a" and then "b"
// fail against ".", so the star grows to two characters, after which ".txt" matches to the end of
// both.
bool DirectoryEx::Matches(std::string_view name, std::string_view pattern) {
  // The classic walk that remembers the last "*" and retries from one character further.
  size_t n = 0, p = 0, star = pattern.npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star starts out matching nothing; resume marks where its run currently ends in the
      // name.
      star = p++, resume = n;
    } else if (star != pattern.npos) {
      // On a mismatch the last star takes one more character and the pattern restarts right after
      // it.
      p = star + 1, n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so what is left of the pattern may only be stars: "a*" fits "a", but
  // "a?" does not.
  return p == pattern.size();
}

// Compares whole path components, not text: "/a/b" and "/a/bc" differ in the last one and give
// None, while "/a" ends inside "/a/b" and gives Nested. The weak canonical form also accepts a
// target that does not exist yet.
DirectoryEx::Overlap DirectoryEx::OverlapOf(const std::string& a, const std::string& b) {
  if (a.find('\0') != a.npos || b.find('\0') != b.npos) return Overlap::None;
  std::error_code code;
  const fs::path first = fs::weakly_canonical(fs::absolute(a, code), code);
  const fs::path second = fs::weakly_canonical(fs::absolute(b, code), code);
  if (code) return Overlap::None;
  auto x = first.begin(), y = second.begin();
  for (; x != first.end() && y != second.end(); ++x, ++y) {
    if (x->empty() || y->empty()) break;  // a trailing separator
    if (*x != *y) return Overlap::None;
  }
  // A trailing separator yields an empty last component, which counts as the end, so "/a/b/" and
  // "/a/b" are the same.
  const bool endsFirst = x == first.end() || x->empty();
  const bool endsSecond = y == second.end() || y->empty();
  return endsFirst && endsSecond ? Overlap::Same : Overlap::Nested;
}

}  // namespace Framework
