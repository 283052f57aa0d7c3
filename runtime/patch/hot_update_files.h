// The records of the three small text files that describe the game's content: the package's build
// information, and the two bundle manifests, one line per bundle. Every file is stored under a
// signed name, so several versions of it can lie side by side. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/data/ordered_map.h"

namespace Framework {

// "timestamp|configSign|remoteConfigSign", read once from the package.
struct AssetBundleBuildInfo {
  AssetBundleBuildInfo() = default;
  AssetBundleBuildInfo(std::string timestamp, std::string configSign, std::string remoteConfigSign);
  // Fewer than three fields leave all three missing; more are ignored. A sign that could not be a
  // sign (see AssetBundleFileInfo::IsSign) also leaves them missing, since it would become a path.
  explicit AssetBundleBuildInfo(std::string_view text);

  void Initialize(std::string timestamp, std::string configSign, std::string remoteConfigSign);
  std::string ToString() const;
  bool IsValid() const { return timestamp.has_value(); }

  std::optional<std::string> timestamp, configSign, remoteConfigSign;
};

// One line of a manifest, "name|hash|size", or one manifest file itself.
struct AssetBundleFileInfo {
  AssetBundleFileInfo() = default;
  // A 16-character hash is a manifest's sign and is padded with eight "0" on each side, so that
  // `sign` is the sign itself.
  AssetBundleFileInfo(std::string fileName, std::string hash128, uint64_t size);

  // Nothing for a line that is malformed: fewer than three fields, a size that is not a whole
  // number, a hash that is not 32 hexadecimal digits, or a name that could lead out of a folder.
  static std::optional<AssetBundleFileInfo> Parse(std::string_view line);

  // A plain file name: not empty, not "." or "..", and without "/", "\" or NUL.
  static bool IsFileName(std::string_view name);
  // Sixteen hexadecimal digits.
  static bool IsSign(std::string_view sign);

  // "ui_lobby" and S give "ui_lobby-S"; "AssetBundleFiles.txt" gives "AssetBundleFiles-S.txt".
  static std::string GetSignedFileName(std::string_view fileName, std::string_view sign);
  static std::string GetUnsignedFileName(std::string_view signedName);

  void Initialize(std::string fileName, std::string hash128, uint64_t size);
  std::string ToString() const;

  std::string fileName;
  std::string sign;  // characters 8 to 23 of the hash
  std::string hash128;
  std::string variant;  // between the first and the second "." of the name
  uint64_t size = 0;
  std::string signedFileName;
  std::string signedFileNameWithoutVariant;
};

// The lines of "AssetBundleFiles.txt" or "AssetBundleRemoteFiles.txt", in the order they came.
class AssetBundleFileManifest {
 public:
  using Predicate = std::function<bool(const std::string& fileName)>;

  AssetBundleFileManifest() = default;
  explicit AssetBundleFileManifest(std::string_view text) { Initialize(text); }

  // Adds the lines to both maps; a name listed twice takes the later line. A file that was
  // downloaded is untrusted: one bad line rejects it whole, adds nothing and answers false. A
  // file of our own (`strict` false) skips a bad line and keeps the rest.
  bool Initialize(std::string_view text, bool strict = false);
  void Clear();

  const AssetBundleFileInfo* Find(const std::string& fileName) const;
  bool IsEmpty() const { return fileInfoDict.empty(); }

  std::vector<std::string> GetAllSignedFileNameList() const;
  // Of the given names that are listed, in the order given.
  std::vector<std::string> GetSignedFileNameList(const std::vector<std::string>& names) const;
  std::vector<std::string> GetSignedFileNameList(const Predicate& predicate) const;
  std::vector<std::string> GetFileNameList(const Predicate& predicate) const;

  base::OrderedMap<std::string, AssetBundleFileInfo> fileInfoDict;
  // Signed name without variant -> the info, for the names that have a variant.
  base::OrderedMap<std::string, AssetBundleFileInfo> variantFileInfoDict;
};

}  // namespace Framework
