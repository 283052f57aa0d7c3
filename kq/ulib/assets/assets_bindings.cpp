/*
 * Registers the catalogue record and the package description with the type registry, under names
 * in "kq.ulib". Most entries are small lambdas that forward to the C++ member, and a Names call
 * gives the argument names of the constructor or method just before it, so the two must stay
 * together.
 */
#include "kq/ulib/assets/asset_cfg.h"
#include "kq/ulib/assets/package_asset.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeAssets(base::Registry& types) {
  // The string constructor parses its line at once, so a bad size throws there as it does from
  // ParseLine. The properties are given getters only, and a record changes through ParseLine. Name
  // and MD5 return references in C++, but these lambdas return by value, so a caller's string does
  // not depend on the record.
  types.Class<AssetCfg>("kq.ulib.AssetCfg")
      .Constructor()
      .Constructor<std::string>()
      .Names("line")
      .Method("ParseLine", [](AssetCfg& self, const std::string& line) { self.ParseLine(line); })
      .Names("line")
      .Property("Name", [](const AssetCfg& self) { return self.Name(); })
      .Property("MD5", [](const AssetCfg& self) { return self.MD5(); })
      .Property("Size", [](const AssetCfg& self) { return self.Size(); })
      .Property("ConfigName", [](const AssetCfg& self) { return self.ConfigName(); })
      .Property("BundleName", [](const AssetCfg& self) { return self.BundleName(); });
  // The settings are bound straight to the data members, the rest through lambdas. ContainsURL
  // alone takes the object as const; the other lambdas need it mutable.
  types.Class<PackageAsset>("kq.ulib.PackageAsset")
      .Constructor()
      .Field("Path", &PackageAsset::Path)
      .Field("Prefix", &PackageAsset::Prefix)
      .Field("SubFolders", &PackageAsset::SubFolders)
      .Field("SubWithParent", &PackageAsset::SubWithParent)
      .Field("LuaMinify", &PackageAsset::LuaMinify)
      .Field("LuaEncrypt", &PackageAsset::LuaEncrypt)
      .Field("ProtoEncrypt", &PackageAsset::ProtoEncrypt)
      .Property("Nest", [](PackageAsset& self) { return self.Nest(); })
      .Property("BundleName", [](PackageAsset& self) { return self.BundleName(); })
      .Property("VariantName", [](PackageAsset& self) { return self.VariantName(); })
      .Method("ContainsURL", [](const PackageAsset& self,
                                const std::string& address) { return self.ContainsURL(address); })
      .Names("address")
      .Method("GetBundleName",
              [](PackageAsset& self, const std::string& address) {
                return self.GetBundleName(address);
              })
      .Names("address")
      .Method("GetVariantName",
              [](PackageAsset& self, const std::string& address) {
                return self.GetVariantName(address);
              })
      .Names("address");
}

}  // namespace kq::ulib
