/*
 * Answers where a packed bundle lies and which hash it has, from a table filled once in the
 * constructor. The build information gives two signs, ReadList turns each into a list file and
 * that file's lines into entries, and the getters only look names up.
 */
#include "runtime/assets/bundle_locator.h"

#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"
#include "runtime/assets/asset_bundle_const.h"

namespace Framework {

namespace naming = engine::naming;

PackageBundleLocator::PackageBundleLocator(const std::string& packageFolder)
    : _folder(base::paths::Join(packageFolder, AssetBundleConst::AssetBundleFolder)) {
  const std::string buildInfo = base::paths::Join(_folder, AssetBundleConst::AssetBundleBuildInfo);
  if (!base::files::IsFile(buildInfo)) return;
  // timestamp|sign of the bundle list|sign of the remote bundle list
  const auto fields = base::Split(base::Trim(base::files::Read(buildInfo)), '|');
  if (fields.size() < 3) return;
  ReadList(std::string(AssetBundleConst::AssetBundleFiles), fields[1]);
  // Read second, so a name in both lists ends with the remote list's entry.
  ReadList(std::string(AssetBundleConst::AssetBundleRemoteFiles), fields[2]);
}

// Hash128::Parse wants 32 digits, so the 16-digit sign is doubled just to check it.
void PackageBundleLocator::ReadList(const std::string& fileName, const std::string& sign) {
  // A sign becomes part of a path, so it must be what a sign is: sixteen hexadecimal digits.
  if (sign.size() != 16 || !engine::Hash128::Parse(sign + sign)) return;
  const std::string path = base::paths::Join(_folder, naming::SignedFileName(fileName, sign));
  if (!base::files::IsFile(path)) return;
  // name|32 hexadecimal digits|size; the sign is digits 8 to 23.
  for (const std::string& line : base::Split(base::files::Read(path), '\n')) {
    const auto fields = base::Split(base::Trim(line), '|');
    const auto hash = fields.size() >= 3 ? engine::Hash128::Parse(fields[1]) : std::nullopt;
    // The name becomes part of a file path, so one that is not a plain name is skipped, as is a
    // line without a valid hash.
    if (!hash || !base::paths::IsPlainName(fields[0])) continue;
    // For 00112233445566778899aabbccddeeff the sign is 445566778899aabb. Parse has accepted the
    // digits, so substr stays in range.
    _entries[fields[0]] = {naming::SignedFileName(fields[0], fields[1].substr(8, 16)), *hash};
  }
}

std::string PackageBundleLocator::GetFileLocalURL(const std::string& bundleName) const {
  const Entry* entry = _entries.Find(bundleName);
  return entry ? "file://" + base::paths::Join(_folder, entry->signedName) : bundleName;
}

engine::Hash128 PackageBundleLocator::GetFileHash128(const std::string& bundleName) const {
  const Entry* entry = _entries.Find(bundleName);
  return entry ? entry->hash : engine::Hash128();
}

std::vector<std::string> PackageBundleLocator::GetAllLuaFileNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _entries) {
    if (name.starts_with(AssetBundleConst::LuaBundlePrefix)) names.push_back(name);
  }
  return names;
}

}  // namespace Framework
