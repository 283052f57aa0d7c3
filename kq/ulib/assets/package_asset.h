// A folder of the game's assets and the bundles that its files are built into: the package's own
// bundle, and, by default, one bundle for each of its first-level subfolders. The launcher holds
// an ordered list of them; the catalogue finds the bundle of an asset address through them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types/object.h"

namespace kq::ulib {

class PackageAsset : public base::Object {
 public:
  bool ContainsURL(std::string_view address) const;
  std::optional<std::string> GetBundleName(std::string_view address);
  std::optional<std::string> GetVariantName(std::string_view address);

  // Derived from Path, again whenever it has changed.
  int Nest();
  const std::string& BundleName();
  const std::optional<std::string>& VariantName();

  std::string Path;
  std::string Prefix = "asset";
  bool SubFolders = true;
  bool SubWithParent = false;  // subfolder bundles are named after the package's bundle
  // Build switches only; the client does not read them.
  bool LuaMinify = false;
  bool LuaEncrypt = false;
  bool ProtoEncrypt = false;

 private:
  // The subfolder of the address below Path, or none when the asset lies in the package itself.
  std::optional<std::string> SubFolder(std::string_view address) const;
  void Derive();

  std::optional<std::string> _derivedFrom;
  int _nest = 0;
  std::string _bundleName;
  std::optional<std::string> _variantName;
};

}  // namespace kq::ulib
