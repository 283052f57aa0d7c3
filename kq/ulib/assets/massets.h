// The display library's catalogue of content bundles: it reads the index of configuration files
// and the bundle manifest, turns a bundle name or the address of an asset inside a package into
// the bundle files that must be loaded (the bundle and its dependencies, each in the current
// variant of its group) and loads or releases them through the bundle cache.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kq/core/module.h"
#include "kq/ulib/assets/asset_cfg.h"
#include "kq/ulib/assets/package_asset.h"

namespace engine {
class Bundle;
class BundleManifest;
}  // namespace engine

namespace kq::ulib {

class MAssets : public ObjectEx {
 public:
  static constexpr std::string_view kManifestAsset = "AssetBundleManifest";
  static constexpr std::string_view kIndexName = "kq.txt";

  void OnToObsoluteURL(NoticeResult& result, const std::string& path);
  void OnInitManifest(NoticeResult& result);
  void OnGetBundleNames(NoticeResult& result);
  void OnLoadBundleByName(NoticeResult& result, const std::string& name);
  base::Task<> OnLoadBundleByNameAsync(NoticeResult& result, const std::string& name,
                                       const base::Function& progress);
  void OnUnloadByName(NoticeResult& result, const std::optional<std::string>& name);
  void OnLoadByAssetURL(NoticeResult& result, const std::string& address);
  base::Task<> OnLoadByAssetURLAsync(NoticeResult& result, const std::string& address,
                                     const base::Function& progress);
  void OnUnloadByAssetURL(NoticeResult& result, const std::optional<std::string>& address);

  // The absolute path of a relative one under the persistent root, else under the streaming root;
  // none when neither holds the file, or when the path could lead out of the roots.
  static std::optional<std::string> ToAbsolute(const std::string& path);
  // The bundle files of a bundle and its dependencies: the requested one first. Empty when the
  // requested bundle's own file is missing.
  std::vector<std::string> BundlePaths(const std::string& name) const;
  // The package that holds an address: the deepest one, the earlier one of equal depth.
  std::shared_ptr<PackageAsset> GetPackage(std::string_view address) const;
  // The bundle an address belongs to, with its variant; none outside every package.
  std::optional<std::string> BundleOfAddress(std::string_view address) const;

  // The catalogue folder under both roots, and its packages in order: the launcher's settings,
  // or these while there is no launcher.
  std::string MainFileName = "AssetsBundles";
  std::vector<std::shared_ptr<PackageAsset>> Packages;
  const std::string& CatalogueFolder() const;
  const std::vector<std::shared_ptr<PackageAsset>>& CataloguePackages() const;

  std::shared_ptr<engine::BundleManifest> mainManifest;
  std::unordered_map<std::string, std::string> bundleNameVariantMap;
  std::unordered_map<std::string, std::shared_ptr<AssetCfg>> nameCfgMap;

 private:
  void ReadCatalogue();
  std::string ResolveVariant(const std::string& name) const;
  std::string FileNameOf(const std::string& name) const;
  std::string Relative(const std::string& fileName) const;
  // Loads the bundle's files, dependencies first, and remembers them for the unload.
  void Load(NoticeResult& result, const std::optional<std::string>& name);
  static base::Task<> LoadAsync(std::shared_ptr<MAssets> self, NoticeResult* result,
                                std::optional<std::string> name, base::Function progress);
  void Unload(const std::optional<std::string>& name, bool all);
  std::vector<std::string> Remember(const std::string& name);

  std::shared_ptr<engine::Bundle> _manifestBundle;
  // What each load took, oldest first, so that its unload releases the same files whatever the
  // current variants are by then.
  std::unordered_map<std::string, std::deque<std::vector<std::string>>> _loaded;
};

void DescribeAssetsModule(Library& library);

}  // namespace kq::ulib
