// The naming rules and the choice of language variants, which the asset manager applies to every
// new path and every dependency.
#include <algorithm>

#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"
#include "runtime/assets/asset_manager.h"

namespace Framework {

namespace naming = engine::naming;

std::string AssetManager::GetBundleNameByPath(const std::string& path) {
  return naming::BundleNameOfPath(path);
}

std::string AssetManager::GetBundleNameByFloderPath(const std::string& folderPath) {
  return naming::BundleNameOfFolder(folderPath);
}

std::string AssetManager::GetAssetNameByPath(const std::string& path) {
  return naming::AssetNameOfPath(path);
}

void AssetManager::SetActiveVariants(std::vector<std::string>& variants) {
  _variants = variants;
  if (!_manifest) {
    LogError("Manifest is not loaded.");
    return;
  }
  for (std::string& variant : variants) variant = base::ToLower(variant);
  _variants = variants;
  _variantDict.clear();
  _bundlesWithVariant = _manifest->AllBundlesWithVariant();
  // When two active variants exist for one base, the manifest's order decides: the last wins.
  for (const std::string& bundle : *_bundlesWithVariant) {
    const auto parts = base::Split(bundle, '.');
    if (parts.size() > 1 && std::ranges::count(variants, parts[1])) _variantDict[parts[0]] = bundle;
  }
}

std::optional<std::string> AssetManager::RemapVariantName(const std::string& bundleName) const {
  if (!_bundlesWithVariant || !std::ranges::count(*_bundlesWithVariant, bundleName))
    return bundleName;
  const std::string base = bundleName.substr(0, bundleName.find('.'));
  if (const std::string* active = _variantDict.Find(base)) return *active;
  LogError("There was no matching active variant: {0}", bundleName);
  return std::nullopt;
}

}  // namespace Framework
