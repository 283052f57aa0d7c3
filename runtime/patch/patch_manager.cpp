#include "runtime/patch/patch_manager.h"

#include <algorithm>

#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "runtime/download/local_address.h"

namespace Framework {

namespace files = base::files;
namespace paths = base::paths;
namespace naming = engine::naming;
using engine::Preferences;

namespace {

base::Task<std::optional<std::string>> ReadOnPool(const std::string& path) {
  return base::RunOnPool([path]() -> std::optional<std::string> {
    try {
      return files::Read(path);
    } catch (const std::exception&) {
      return std::nullopt;  // a missing file leaves the values missing; nothing to report
    }
  });
}

double SecondsSince(int64_t startMilliseconds) {
  return static_cast<double>(base::Clock::UptimeMilliseconds() - startMilliseconds) / 1000;
}

bool StartsWith(const std::string& name, std::string_view prefix) {
  return name.starts_with(prefix);
}

}  // namespace

void PatchManager::OnWake() {
  Instance = this;
  IBundleLocator::Install(*this);
  const auto& device = base::Settings<engine::DeviceSettings>();
  _persistentDataPath = paths::Join(device.persistentDataPath, naming::kBundleFolder);
  _persistentDataURL = FileAddress(_persistentDataPath);
  _streamingAssetsPath = paths::Join(device.streamingDataPath, naming::kBundleFolder);
  _streamingAssetsURL = FileAddress(_streamingAssetsPath);
  _downloadPath = paths::Join(device.persistentDataPath, StagingFolder);
  try {
    files::CreateFolders(_persistentDataPath);
    files::CreateFolders(_downloadPath);
  } catch (const std::exception& error) {
    LogException("", error);
  }
}

engine::Routine PatchManager::Initialize() {
  if (!_buildInfo) {
    const auto text = co_await ReadOnPool(paths::Join(_streamingAssetsPath, naming::kBuildInfo));
    _buildInfo = text ? AssetBundleBuildInfo(*text) : AssetBundleBuildInfo();
  }
  CheckBuildTimestamp();
  _configSign = StoredSign(ConfigFileName);
  _remoteConfigSign = StoredSign(RemoteConfigFileName);
  _onlyUpdateLua = Preferences::GetInt(OnlyUpdateLuaKey).value_or(0) != 0 &&
                   _configSign != BuildSign(ConfigFileName);
  co_await LoadManifest(&_manifest, std::string(ConfigFileName), false);
  co_await LoadManifest(&_remoteManifest, std::string(RemoteConfigFileName), false);
  co_await LoadManifest(&_originManifest, std::string(ConfigFileName), true);
  co_await LoadManifest(&_originRemoteManifest, std::string(RemoteConfigFileName), true);
  _packedRemoteBundleList.assign(naming::kPackedRemoteBundles.begin(),
                                 naming::kPackedRemoteBundles.end());
  for (const std::string& name : _originRemoteManifest.files.GetFileNameList([](auto& name) {
         return std::ranges::any_of(naming::kPackedRemotePrefixes, [&](std::string_view prefix) {
           return name.starts_with(prefix);
         });
       })) {
    _packedRemoteBundleList.push_back(name);
  }
}

// A new package drops every committed update: its own content is newer than what was fetched for
// the old one.
void PatchManager::CheckBuildTimestamp() {
  const std::optional<std::string> stored = Preferences::GetString(BuildTimestampKey);
  if (!_buildInfo || stored == _buildInfo->timestamp) return;
  Log("Got new build timestamp. ");
  try {
    Preferences::Together([&] {
      Preferences::SetInt(DeleteUnusedFilesKey, 1);
      if (_buildInfo->timestamp) {
        Preferences::SetString(BuildTimestampKey, *_buildInfo->timestamp);
      } else {
        Preferences::DeleteKey(BuildTimestampKey);
      }
      Preferences::DeleteKey(ConfigSignKey);
      Preferences::DeleteKey(RemoteConfigSignKey);
      Preferences::DeleteKey(OnlyUpdateLuaKey);
    });
  } catch (const std::exception& error) {
    LogException("", error);
  }
}

std::string PatchManager::BuildSign(std::string_view fileName) const {
  if (!_buildInfo) return "";
  return (fileName == ConfigFileName ? _buildInfo->configSign : _buildInfo->remoteConfigSign)
      .value_or("");
}

// The stored sign counts only while the file that it names is there; a stored text that could not
// be a sign is dropped like a missing file, since it would become a path.
std::string PatchManager::StoredSign(std::string_view fileName) const {
  const char* key = fileName == ConfigFileName ? ConfigSignKey : RemoteConfigSignKey;
  std::string build = BuildSign(fileName);
  std::string stored = Preferences::GetString(key).value_or("");
  if (stored.empty() || stored == build) return build;
  if (AssetBundleFileInfo::IsSign(stored) &&
      files::IsFile(paths::Join(_persistentDataPath,
                                AssetBundleFileInfo::GetSignedFileName(fileName, stored)))) {
    return stored;
  }
  try {
    Preferences::DeleteKey(key);
  } catch (const std::exception& error) {
    LogException("", error);
  }
  return build;
}

engine::Routine PatchManager::LoadManifest(Manifest* manifest, std::string fileName,
                                           bool packaged) {
  if (packaged && manifest->readSign) co_return;
  const std::string sign = packaged                     ? BuildSign(fileName)
                           : fileName == ConfigFileName ? _configSign
                                                        : _remoteConfigSign;
  manifest->files.Clear();
  manifest->readSign.reset();
  if (sign.empty()) co_return;
  const std::string signedName = AssetBundleFileInfo::GetSignedFileName(fileName, sign);
  std::string path = paths::Join(_persistentDataPath, signedName);
  if (packaged || !files::IsFile(path)) path = paths::Join(_streamingAssetsPath, signedName);
  const std::optional<std::string> text = co_await ReadOnPool(path);
  manifest->files.Clear();
  if (!text) co_return;
  manifest->files.Initialize(*text);
  manifest->readSign = sign;
}

bool PatchManager::IsOriginFile(const std::string& name) const {
  if (StartsWith(name, naming::kRemotePrefix)) {
    return !_forceUpdateRemote && std::ranges::count(_localRemoteBundleList, name) > 0;
  }
  return _onlyUpdateLua && !StartsWith(name, naming::kLuaPrefix);
}

const PatchManager::Manifest& PatchManager::GetFileManifest(const std::string& name) const {
  const bool remote = StartsWith(name, naming::kRemotePrefix);
  if (IsOriginFile(name)) return remote ? _originRemoteManifest : _originManifest;
  return remote ? _remoteManifest : _manifest;
}

const AssetBundleFileInfo* PatchManager::FindInfo(const std::string& name) const {
  return GetFileManifest(name).files.Find(name);
}

bool PatchManager::IsFileExitsInStreamingPath(const AssetBundleFileInfo& info) const {
  if (info.fileName == ConfigFileName || info.fileName == RemoteConfigFileName) {
    const std::string build = BuildSign(info.fileName);
    return !build.empty() && build == info.sign;
  }
  const AssetBundleFileManifest* origin = &_originManifest.files;
  if (StartsWith(info.fileName, naming::kRemotePrefix)) {
    if (!std::ranges::count(_localRemoteBundleList, info.fileName) &&
        !std::ranges::count(_packedRemoteBundleList, info.fileName)) {
      return false;
    }
    origin = &_originRemoteManifest.files;
  }
  const AssetBundleFileInfo* packaged = origin->Find(info.fileName);
  return packaged && packaged->sign == info.sign;
}

std::string PatchManager::PersistentPath(const AssetBundleFileInfo& info) const {
  return paths::Join(_persistentDataPath, info.signedFileName);
}

std::string PatchManager::StagedPath(const AssetBundleFileInfo& info) const {
  return paths::Join(_downloadPath, info.signedFileName);
}

bool PatchManager::IsFileExists(const AssetBundleFileInfo& info) const {
  return files::IsFile(PersistentPath(info)) || IsFileExitsInStreamingPath(info);
}

bool PatchManager::IsFileExistsInDownloadPath(const AssetBundleFileInfo& info) const {
  return files::IsFile(StagedPath(info));
}

std::string PatchManager::GetFileLocalURL(const std::string& name) const {
  const AssetBundleFileInfo* info = FindInfo(name);
  if (!info) {
    LogWarning("Get file localURL failed. FileName:{0}", name);
    return name;
  }
  const std::string& folder =
      IsFileExitsInStreamingPath(*info) ? _streamingAssetsURL : _persistentDataURL;
  return folder + "/" + info->signedFileName;
}

engine::Hash128 PatchManager::GetFileHash128(const std::string& name) const {
  const AssetBundleFileInfo* info = FindInfo(name);
  if (!info) {
    LogWarning("Get AssetBundle hash128 failed. FileName:{0}", name);
    return {};
  }
  return engine::Hash128::Parse(info->hash128).value_or(engine::Hash128());
}

std::vector<std::string> PatchManager::GetAllLuaFileNames() const {
  return _manifest.files.GetFileNameList(
      [](const std::string& name) { return StartsWith(name, naming::kLuaPrefix); });
}

bool PatchManager::IsFileExitsInManifest(const std::string& name) const {
  return FindInfo(name) != nullptr;
}

std::vector<std::string> PatchManager::GetExitsPathIn(
    const std::vector<std::string>& folders) const {
  std::vector<std::string> found;
  const bool editor = base::Settings<engine::DeviceSettings>().editor;
  for (const std::string& folder : folders) {
    const bool listed = editor ? files::IsFolder("Assets/GameAssets/" + folder)
                               : IsFileExitsInManifest(naming::BundleNameOfFolder(folder));
    if (listed) found.push_back(folder);
  }
  return found;
}

bool PatchManager::InitializeParams(const std::string& rootURL, std::string configSign,
                                    std::string remoteConfigSign, bool forceUpdateRemote,
                                    bool onlyUpdateLua) {
  // A sign becomes a file name and an address; one that could lead elsewhere is refused whole.
  for (const std::string* sign : {&configSign, &remoteConfigSign}) {
    if (!sign->empty() && !AssetBundleFileInfo::IsSign(*sign)) {
      LogError("A sign must be 16 hexadecimal digits: {0}", *sign);
      return false;
    }
  }
  const bool iOS = base::Settings<engine::DeviceSettings>().platform == engine::Platform::IOS;
  _rootURL = rootURL + (rootURL.ends_with('/') ? "" : "/") + std::string(naming::kBundleFolder) +
             "/" + (iOS ? "iOS" : "Android") + "/";
  const std::string buildSign = BuildSign(ConfigFileName);
  if (configSign.empty() || configSign == buildSign) {
    configSign = buildSign;
    onlyUpdateLua = false;
  }
  if (remoteConfigSign.empty()) remoteConfigSign = BuildSign(RemoteConfigFileName);
  const bool needUpdate = configSign != _configSign || onlyUpdateLua != _onlyUpdateLua;
  const bool remoteChanged =
      remoteConfigSign != _remoteConfigSign || forceUpdateRemote != _forceUpdateRemote;
  _forceUpdateRemote = forceUpdateRemote;
  _onlyUpdateLua = onlyUpdateLua;
  _configInfo = AssetBundleFileInfo(std::string(ConfigFileName), configSign, 1024);
  _remoteConfigInfo =
      AssetBundleFileInfo(std::string(RemoteConfigFileName), remoteConfigSign, 1024);
  _updatePatchRequest = nullptr;
  if (!needUpdate) {
    // Files fetched by a failed attempt are kept only while that update is still wanted.
    ClearStagingFolder();
    if (!remoteChanged && Preferences::GetInt(DeleteUnusedFilesKey).value_or(1) != 0) {
      DeleteUnusedFiles();
    }
  }
  return needUpdate;
}

void PatchManager::ClearStagingFolder() {
  try {
    for (const std::string& path : files::List(_downloadPath)) files::Remove(path);
    for (const std::string& path : files::ListFolders(_downloadPath)) files::Remove(path);
  } catch (const std::exception& error) {
    LogException("", error);
  }
}

// Judging by a manifest that was not read, or was read for an earlier sign than the one now in
// use, would delete the very files in use.
bool PatchManager::ManifestsMatchSigns() const {
  if (_manifest.readSign != _configSign || _remoteManifest.readSign != _remoteConfigSign) {
    return false;
  }
  return !_onlyUpdateLua || _originManifest.readSign == BuildSign(ConfigFileName);
}

bool PatchManager::IsUnusedFile(const std::string& signedName) const {
  const std::string name = AssetBundleFileInfo::GetUnsignedFileName(signedName);
  if (name == ConfigFileName) {
    return signedName != AssetBundleFileInfo::GetSignedFileName(name, _configSign);
  }
  if (name == RemoteConfigFileName) {
    return signedName != AssetBundleFileInfo::GetSignedFileName(name, _remoteConfigSign);
  }
  const AssetBundleFileManifest& manifest = GetFileManifest(name).files;
  if (const AssetBundleFileInfo* info = manifest.Find(name)) {
    if (info->signedFileName == signedName) return false;
  }
  return !(StartsWith(signedName, naming::kVariantsPrefix) &&
           manifest.variantFileInfoDict.contains(signedName));
}

void PatchManager::DeleteUnusedFiles() {
  if (!ManifestsMatchSigns()) {
    LogWarning("Unused files are kept until the manifests in use have been read.");
    return;
  }
  int64_t start = base::Clock::UptimeMilliseconds();
  std::vector<std::string> deleted;
  try {
    for (const std::string& path : files::List(_persistentDataPath)) {
      const std::string name = paths::FileName(path);
      if (!IsUnusedFile(name)) continue;
      files::Remove(path);
      deleted.push_back(name);
    }
  } catch (const std::exception& error) {
    LogException("", error);
  }
  if (deleted.empty()) {
    Log("No unused file.");
  } else {
    Log("Delete {0} unused files, cost {1} seconds. File list:\n{2}",
        static_cast<int64_t>(deleted.size()), SecondsSince(start), base::Join(deleted, "\n"));
  }

  // Bundles are opened with their version hash, so the engine's bundle cache keeps a copy of each
  // version that was used.
  start = base::Clock::UptimeMilliseconds();
  std::vector<std::string> cleared;
  for (const std::string& folder : engine::BundleCache::Folders()) {
    if (!files::IsFolder(folder)) {
      LogWarning("Cache path not exists:{0}", folder);
      continue;
    }
    for (const std::string& path : files::ListFolders(folder)) {
      const std::string name = paths::FileName(path);
      if (!IsUnusedFile(name)) continue;
      engine::BundleCache::ClearAllCachedVersions(name);
      cleared.push_back(name);
    }
  }
  if (cleared.empty()) {
    Log("No unused caching.");
  } else {
    Log("Clead {0} unused caching, cost {1} seconds. Caching list:\n{2}",
        static_cast<int64_t>(cleared.size()), SecondsSince(start), base::Join(cleared, "\n"));
  }
  try {
    Preferences::SetInt(DeleteUnusedFilesKey, 0);
  } catch (const std::exception& error) {
    LogException("", error);
  }
}

void PatchManager::Restart() {
  StopAllRoutines();
  for (const Batch& batch : _reuqestList) batch->Dispose();
  _reuqestList.clear();
  if (_updatePatchRequest) _updatePatchRequest->Dispose();
  _updatePatchRequest = nullptr;
  _downloadingRequestDict.clear();
  _loadingFileCount = 0;
}

}  // namespace Framework
