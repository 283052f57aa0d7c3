#include "runtime/patch/hot_update_files.h"

#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"

namespace Framework {

AssetBundleBuildInfo::AssetBundleBuildInfo(std::string timestamp, std::string configSign,
                                           std::string remoteConfigSign) {
  Initialize(std::move(timestamp), std::move(configSign), std::move(remoteConfigSign));
}

AssetBundleBuildInfo::AssetBundleBuildInfo(std::string_view text) {
  const std::vector<std::string> fields = base::Split(base::Trim(text), '|');
  if (fields.size() < 3) return;
  if (!AssetBundleFileInfo::IsSign(fields[1]) || !AssetBundleFileInfo::IsSign(fields[2])) return;
  Initialize(fields[0], fields[1], fields[2]);
}

void AssetBundleBuildInfo::Initialize(std::string timestamp_, std::string configSign_,
                                      std::string remoteConfigSign_) {
  timestamp = std::move(timestamp_);
  configSign = std::move(configSign_);
  remoteConfigSign = std::move(remoteConfigSign_);
}

std::string AssetBundleBuildInfo::ToString() const {
  return timestamp.value_or("") + "|" + configSign.value_or("") + "|" +
         remoteConfigSign.value_or("");
}

AssetBundleFileInfo::AssetBundleFileInfo(std::string fileName, std::string hash128, uint64_t size) {
  if (hash128.size() == 16) hash128 = "00000000" + hash128 + "00000000";
  Initialize(std::move(fileName), std::move(hash128), size);
}

std::optional<AssetBundleFileInfo> AssetBundleFileInfo::Parse(std::string_view line) {
  const std::vector<std::string> fields = base::Split(line, '|');
  if (fields.size() < 3) return std::nullopt;
  const std::optional<uint64_t> size = base::ParseNumber<uint64_t>(fields[2]);
  if (!size || !IsFileName(fields[0])) return std::nullopt;
  if (fields[1].size() != 32 || !base::IsHex(fields[1])) return std::nullopt;
  AssetBundleFileInfo info;
  info.Initialize(fields[0], fields[1], *size);
  return info;
}

bool AssetBundleFileInfo::IsFileName(std::string_view name) {
  return base::paths::IsPlainName(name);
}

bool AssetBundleFileInfo::IsSign(std::string_view sign) {
  return sign.size() == 16 && base::IsHex(sign);
}

std::string AssetBundleFileInfo::GetSignedFileName(std::string_view fileName,
                                                   std::string_view sign) {
  return engine::naming::SignedFileName(fileName, sign);
}

std::string AssetBundleFileInfo::GetUnsignedFileName(std::string_view signedName) {
  return engine::naming::UnsignedFileName(signedName);
}

void AssetBundleFileInfo::Initialize(std::string fileName_, std::string hash128_, uint64_t size_) {
  fileName = std::move(fileName_);
  hash128 = std::move(hash128_);
  size = size_;
  sign = hash128.size() >= 24 ? hash128.substr(8, 16) : "";
  const size_t dot = fileName.find('.');
  if (dot == std::string::npos) {
    variant.clear();
  } else {
    const size_t next = fileName.find('.', dot + 1);
    variant = fileName.substr(dot + 1, next == std::string::npos ? next : next - dot - 1);
  }
  signedFileName = GetSignedFileName(fileName, sign);
  signedFileNameWithoutVariant =
      dot == std::string::npos ? signedFileName : GetSignedFileName(fileName.substr(0, dot), sign);
}

std::string AssetBundleFileInfo::ToString() const {
  return fileName + "|" + hash128 + "|" + std::to_string(size);
}

bool AssetBundleFileManifest::Initialize(std::string_view text, bool strict) {
  std::vector<AssetBundleFileInfo> infos;
  for (const std::string& raw : base::Split(text, '\n')) {
    const std::string line = base::Trim(raw);
    if (line.empty()) continue;
    std::optional<AssetBundleFileInfo> info = AssetBundleFileInfo::Parse(line);
    if (info) {
      infos.push_back(std::move(*info));
    } else if (strict) {
      return false;
    }
  }
  for (AssetBundleFileInfo& info : infos) {
    if (!info.variant.empty()) variantFileInfoDict[info.signedFileNameWithoutVariant] = info;
    fileInfoDict[info.fileName] = std::move(info);
  }
  return true;
}

void AssetBundleFileManifest::Clear() {
  fileInfoDict.clear();
  variantFileInfoDict.clear();
}

const AssetBundleFileInfo* AssetBundleFileManifest::Find(const std::string& fileName) const {
  return fileInfoDict.Find(fileName);
}

std::vector<std::string> AssetBundleFileManifest::GetAllSignedFileNameList() const {
  return GetSignedFileNameList([](const std::string&) { return true; });
}

std::vector<std::string> AssetBundleFileManifest::GetSignedFileNameList(
    const std::vector<std::string>& names) const {
  std::vector<std::string> signedNames;
  for (const std::string& name : names) {
    if (const AssetBundleFileInfo* info = Find(name)) signedNames.push_back(info->signedFileName);
  }
  return signedNames;
}

std::vector<std::string> AssetBundleFileManifest::GetSignedFileNameList(
    const Predicate& predicate) const {
  std::vector<std::string> signedNames;
  for (const auto& [name, info] : fileInfoDict) {
    if (predicate(name)) signedNames.push_back(info.signedFileName);
  }
  return signedNames;
}

std::vector<std::string> AssetBundleFileManifest::GetFileNameList(
    const Predicate& predicate) const {
  std::vector<std::string> names;
  for (const auto& [name, info] : fileInfoDict) {
    if (predicate(name)) names.push_back(name);
  }
  return names;
}

}  // namespace Framework
