// What the asset manager needs to know of the content in use. The patch manager knows where each
// bundle lies (package or downloads) and which version is meant, and installs itself as the
// locator. PackageBundleLocator answers for a package folder as it was packed, without downloads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/data/ordered_map.h"
#include "platform/engine/assets/bundle.h"
#include "runtime/assets/installed.h"

namespace Framework {

class IBundleLocator : public Installed<IBundleLocator> {
 public:
  virtual ~IBundleLocator() = default;
  // A "file://" address or a path. The bare name when the content does not list the bundle.
  virtual std::string GetFileLocalURL(const std::string& bundleName) const = 0;
  // All zeros when the content does not list the bundle.
  virtual engine::Hash128 GetFileHash128(const std::string& bundleName) const = 0;
  // The script bundles of the content, in its order.
  virtual std::vector<std::string> GetAllLuaFileNames() const = 0;
};

// Reads the package's build information and the two bundle lists that it names. Lines that it
// cannot read are skipped; without a build information every bundle is unknown.
class PackageBundleLocator : public IBundleLocator {
 public:
  explicit PackageBundleLocator(const std::string& packageFolder);

  std::string GetFileLocalURL(const std::string& bundleName) const override;
  engine::Hash128 GetFileHash128(const std::string& bundleName) const override;
  std::vector<std::string> GetAllLuaFileNames() const override;

 private:
  struct Entry {
    std::string signedName;
    engine::Hash128 hash;
  };
  void ReadList(const std::string& fileName, const std::string& sign);

  std::string _folder;  // of the bundles
  base::OrderedMap<std::string, Entry> _entries;
};

}  // namespace Framework
