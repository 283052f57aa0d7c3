/*
 * Maps an asset address to a bundle name and a variant. Both go through ContainsURL and then
 * SubFolder: an address in a subfolder takes its names from that folder, any other from the
 * package's own, which Derive computes from Path and caches.
 */
#include "kq/ulib/assets/package_asset.h"

#include "kq/ulib/assets/asset_cfg.h"

namespace kq::ulib {

bool PackageAsset::ContainsURL(std::string_view address) const {
  return address.find(Path) != std::string_view::npos;
}

void PackageAsset::Derive() {
  // The prefix takes part too, so that a package edited in place never keeps a stale name.
  const std::string from = Prefix + "\n" + Path;
  if (_derivedFrom == from) return;
  _derivedFrom = from;
  _nest = catalogue::GetPathNest(Path);
  const std::string raw = catalogue::PathToBundleName(Path);
  _bundleName = Prefix.empty() ? raw : Prefix + "_" + raw;
  _variantName = catalogue::PathToVariantName(Path);
}

int PackageAsset::Nest() {
  Derive();
  return _nest;
}

const std::string& PackageAsset::BundleName() {
  Derive();
  return _bundleName;
}

const std::optional<std::string>& PackageAsset::VariantName() {
  Derive();
  return _variantName;
}

std::optional<std::string> PackageAsset::SubFolder(std::string_view address) const {
  if (!SubFolders) return std::nullopt;
  const std::string normal = catalogue::ValidatePath(address);
  // The caller must have checked ContainsURL: if the normalised address lacks Path, the raw one is
  // searched and has to contain it.
  const std::string_view within = normal.find(Path) != std::string::npos ? normal : address;
  const std::string rest = catalogue::ValidatePath(within.substr(within.find(Path) + Path.size()));
  // A rest of "shop/a.png" gives shop; "a.png" has no slash and belongs to the package itself.
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return std::nullopt;
  return rest.substr(0, slash);
}

std::optional<std::string> PackageAsset::GetBundleName(std::string_view address) {
  if (!ContainsURL(address)) return std::nullopt;
  const auto sub = SubFolder(address);
  if (!sub) return BundleName();
  const std::string name = catalogue::PathToBundleName(*sub);
  // For package bundle asset_ui and subfolder name shop this gives asset_ui_shop; otherwise the
  // prefix alone leads, as in asset_shop.
  if (SubWithParent) return BundleName() + "_" + name;
  return Prefix.empty() ? name : Prefix + "_" + name;
}

std::optional<std::string> PackageAsset::GetVariantName(std::string_view address) {
  if (!ContainsURL(address)) return std::nullopt;
  const auto sub = SubFolder(address);
  if (!sub) return VariantName();
  return catalogue::PathToVariantName(*sub);
}

}  // namespace kq::ulib
