// The engine's cache of bundle versions, keyed by the bundle's file name and its 128-bit hash: one
// folder per name, one file per version. It lives in the folder of the "bundles" settings; with
// none set there is no cache and versions are read straight from their files. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/hash128.h"

namespace engine {

struct BundleSettings {
  std::string cacheFolder;
};

class BundleCache {
 public:
  // The folders that hold cached names: the one folder, or none.
  static std::vector<std::string> Folders();
  static bool IsReady() { return !Folders().empty(); }

  static bool IsVersionCached(const std::string& name, const Hash128& hash);
  // Sorted by their text.
  static std::vector<Hash128> CachedVersions(const std::string& name);
  // Each says whether anything was removed.
  static bool ClearCachedVersion(const std::string& name, const Hash128& hash);
  static bool ClearAllCachedVersions(const std::string& name);
  static bool ClearOtherCachedVersions(const std::string& name, const Hash128& hash);
  static bool ClearCache();

  // For loaders. The path of a cached version, if it is there.
  static std::optional<std::string> PathOf(const std::string& name, const Hash128& hash);
  // Keeps a version and gives its path; nothing when there is no cache. A name that could lead
  // outside the cache throws.
  static std::optional<std::string> Store(const std::string& name, const Hash128& hash,
                                          std::string_view bytes);
};

}  // namespace engine
