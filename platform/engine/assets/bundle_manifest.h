// The list of a game's bundles, with the hash and the dependencies of each: the asset
// "BundleManifest" in the bundle "assetbundles". It is JSON:
//   { "bundles": { "ui_lobby": { "hash": "<32 hex digits>", "dependencies": ["ui_common"] } } }
// A bundle whose name holds a "." (base name, ".", variant) is one variant of its base.
#pragma once

#include <string>
#include <vector>

#include "platform/base/data/ordered_map.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/assets/hash128.h"

namespace engine {

class BundleManifest : public Asset {
 public:
  static constexpr std::string_view kAssetName = "BundleManifest";

  struct Entry {
    Hash128 hash;
    std::vector<std::string> dependencies;  // direct ones
  };

  // A fault throws an error that names the file and the field.
  static std::shared_ptr<BundleManifest> Read(const AssetFile& file);
  // The JSON form, which Read reads back.
  static std::string Write(const OrderedMap<std::string, Entry>& bundles);

  std::vector<std::string> AllBundles() const;
  std::vector<std::string> AllBundlesWithVariant() const;
  // Empty for a bundle that it does not list.
  std::vector<std::string> DirectDependencies(const std::string& bundle) const;
  // Direct and indirect, each once, nearest first; never the bundle itself.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;
  // Zeros for a bundle that it does not list.
  Hash128 HashOf(const std::string& bundle) const;

 private:
  void OnUnload() override { _bundles.clear(); }

  OrderedMap<std::string, Entry> _bundles;
};

}  // namespace engine
