/*
 * Maps a bundle name and a hash to the path cacheFolder/name/hash and works directly on the disk
 * there, with no state of its own. Each call that takes a name goes through FolderOf, which checks
 * the name and gives an empty text when no cache is set up; the callers take that to mean that
 * nothing is cached.
 */
#include "platform/engine/assets/bundle_cache.h"

#include <algorithm>

#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"

namespace engine {
namespace {

using namespace base;

// The check comes before the settings are read, so a bad name throws even without a cache. It must
// stay ahead of the Join, because the result goes on to files::Remove and files::Write.
std::string FolderOf(const std::string& name) {
  if (!paths::IsPlainName(name)) throw ArgumentError("\"" + name + "\" is no bundle name");
  const std::string& root = Settings<BundleSettings>().cacheFolder;
  return root.empty() ? "" : paths::Join(root, name);
}

bool RemoveIfThere(const std::string& path) {
  // The path is empty when ClearAllCachedVersions runs without a cache.
  if (path.empty() || !(files::IsFile(path) || files::IsFolder(path))) return false;
  files::Remove(path);
  return true;
}

}  // namespace

std::vector<std::string> BundleCache::Folders() {
  const std::string& root = Settings<BundleSettings>().cacheFolder;
  if (root.empty()) return {};
  return {root};
}

bool BundleCache::IsVersionCached(const std::string& name, const Hash128& hash) {
  return PathOf(name, hash).has_value();
}

std::vector<Hash128> BundleCache::CachedVersions(const std::string& name) {
  std::vector<Hash128> versions;
  const std::string folder = FolderOf(name);
  if (folder.empty()) return versions;
  for (const std::string& file : files::List(folder)) {
    // A file whose name is not 32 hexadecimal digits is passed over and not reported as a version.
    if (const auto hash = Hash128::Parse(paths::FileName(file)); hash && files::IsFile(file))
      versions.push_back(*hash);
  }
  return versions;
}

bool BundleCache::ClearCachedVersion(const std::string& name, const Hash128& hash) {
  const std::string folder = FolderOf(name);
  return !folder.empty() && RemoveIfThere(paths::Join(folder, hash.ToString()));
}

bool BundleCache::ClearAllCachedVersions(const std::string& name) {
  return RemoveIfThere(FolderOf(name));
}

bool BundleCache::ClearOtherCachedVersions(const std::string& name, const Hash128& hash) {
  bool removed = false;
  for (const Hash128& version : CachedVersions(name)) {
    if (version != hash) removed |= ClearCachedVersion(name, version);
  }
  return removed;
}

bool BundleCache::ClearCache() {
  bool removed = false;
  for (const std::string& folder : Folders()) {
    // Only the folders of names go; the root itself and loose files directly in it stay.
    for (const std::string& name : files::ListFolders(folder)) removed |= RemoveIfThere(name);
  }
  return removed;
}

std::optional<std::string> BundleCache::PathOf(const std::string& name, const Hash128& hash) {
  const std::string folder = FolderOf(name);
  if (folder.empty()) return std::nullopt;
  std::string path = paths::Join(folder, hash.ToString());
  if (!files::IsFile(path)) return std::nullopt;
  return path;
}

std::optional<std::string> BundleCache::Store(const std::string& name, const Hash128& hash,
                                              std::string_view bytes) {
  const std::string folder = FolderOf(name);
  if (folder.empty()) return std::nullopt;
  files::CreateFolders(folder);
  std::string path = paths::Join(folder, hash.ToString());
  files::Write(path, bytes);
  return path;
}

}  // namespace engine
