// Which version of the game's content is in use and where each of its files lies: the package, or
// the persistent folder where updates land. At the scripts' request it fetches a newer version
// from the CDN, stages it and switches to it only once every file is in place, by storing the
// manifest's sign; remote bundles come on demand the same way. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/hash128.h"
#include "platform/engine/scene/routine.h"
#include "runtime/assets/bundle_locator.h"
#include "runtime/host/framework_component.h"
#include "runtime/patch/download_file_request.h"
#include "runtime/patch/download_request.h"
#include "runtime/patch/hot_update_files.h"

namespace Framework {

// It is also the asset manager's locator of bundles, from the time it wakes.
class PatchManager : public FrameworkComponent, public IBundleLocator {
 public:
  static constexpr int MaxLoadingFileCount = 6;
  static constexpr std::string_view FileNameSplit = "-";
  static constexpr std::string_view ConfigFileName = "AssetBundleFiles.txt";
  static constexpr std::string_view RemoteConfigFileName = "AssetBundleRemoteFiles.txt";
  static constexpr std::string_view StagingFolder = "AssetBundlesTemp";

  static constexpr const char* BuildTimestampKey = "Patch.BuildTimestamp";
  static constexpr const char* ConfigSignKey = "Patch.ConfigSign";
  static constexpr const char* RemoteConfigSignKey = "Patch.RemoteConfigSign";
  static constexpr const char* OnlyUpdateLuaKey = "Patch.OnlyUpdateLua";
  static constexpr const char* DeleteUnusedFilesKey = "Patch.DeleteUnusedFiles";

  static inline base::Ref<PatchManager> Instance;

  // Reads the build information (once), the signs in use and the manifests. The boot waits for it.
  engine::Routine Initialize();
  // The address of the name's file, or the bare name (with a warning) when no manifest lists it.
  std::string GetFileLocalURL(const std::string& name) const override;
  // The all-zero hash (with a warning) when no manifest lists it.
  engine::Hash128 GetFileHash128(const std::string& name) const override;
  // "lua_" bundles of the manifest in use, in its order.
  std::vector<std::string> GetAllLuaFileNames() const override;

  // From the scripts: the CDN and the signs of the newest manifests. True when the bundles must
  // be updated; when not, stale files may be deleted. A malformed sign changes nothing.
  bool InitializeParams(const std::string& rootURL, std::string configSign,
                        std::string remoteConfigSign, bool forceUpdateRemote, bool onlyUpdateLua);
  bool IsFileExitsInManifest(const std::string& name) const;
  // The folder paths whose bundle the serving manifest lists, in the order given.
  std::vector<std::string> GetExitsPathIn(const std::vector<std::string>& folders) const;

  // Downloads. The scripts call InitializeParams first.
  void SetProgressTimeout(float seconds) { _progressTimeout = seconds; }
  // onComplete(ok, total bytes to fetch) once the newest manifest is compared.
  void LoadPatchManifest(base::Function onComplete);
  // onComplete(success); updateProgress(progress, loaded bytes, total bytes).
  void UpdatePatch(base::Function onComplete, base::Function updateProgress);
  void LoadRemoteManifest(base::Function callback);
  double GetRemoteFileDownloadBytes(const std::vector<std::string>& folders) const;
  uint64_t DownloadRemoteFile(const std::vector<std::string>& folders, base::Function onComplete,
                              base::Function updateProgress);
  bool IsRemoteFileDownloaded(const std::string& folder) const;

  // Stops every routine and drops the download state; signs and manifests stay.
  void Restart() override;

  // The stale files of the persistent folder and the bundle cache. Skipped, leaving the request
  // for later, unless the manifests that judge them were read for the signs in use.
  void DeleteUnusedFiles();

  const std::string& ConfigSign() const { return _configSign; }
  const std::string& RemoteConfigSign() const { return _remoteConfigSign; }
  bool OnlyUpdateLua() const { return _onlyUpdateLua; }
  bool HasPendingUpdate() const { return _updatePatchRequest != nullptr; }
  int LoadingFileCount() const { return _loadingFileCount; }

 protected:
  void OnWake() override;
  void OnDestroy() override { Restart(); }

 private:
  using Batch = std::shared_ptr<DownloadFileRequest>;
  struct Manifest {
    AssetBundleFileManifest files;
    std::optional<std::string> readSign;  // the sign it was read for, when the read succeeded
  };

  // Reading what is in use.
  engine::Routine LoadManifest(Manifest* manifest, std::string fileName, bool packaged);
  void CheckBuildTimestamp();
  std::string StoredSign(std::string_view fileName) const;
  std::string BuildSign(std::string_view fileName) const;
  bool IsOriginFile(const std::string& name) const;
  const Manifest& GetFileManifest(const std::string& name) const;
  const AssetBundleFileInfo* FindInfo(const std::string& name) const;
  bool IsFileExitsInStreamingPath(const AssetBundleFileInfo& info) const;
  bool IsFileExists(const AssetBundleFileInfo& info) const;
  bool IsFileExistsInDownloadPath(const AssetBundleFileInfo& info) const;
  bool IsUnusedFile(const std::string& signedName) const;
  bool ManifestsMatchSigns() const;
  void RollBack();
  std::string PersistentPath(const AssetBundleFileInfo& info) const;
  std::string StagedPath(const AssetBundleFileInfo& info) const;
  void ClearStagingFolder();

  // Downloading.
  engine::Routine LoadPatchManifestSteps(base::Function onComplete);
  engine::Routine LoadRemoteManifestSteps(base::Function callback);
  void StartDownload(Batch batch);
  engine::Routine DownloadList(Batch batch);
  engine::Routine LoadFile(AssetBundleFileInfo info, Batch batch);
  void OnComplete(const Batch& batch, bool success);
  bool Commit();
  bool StoreRemoteSign(const std::string& sign);
  void FailFile(const AssetBundleFileInfo& info, const Batch& batch, const std::string& error);
  // Moves the staged files into the persistent folder, on the disk before the task ends; false
  // unless every one of them is in the persistent folder afterwards.
  base::Task<bool> MoveIntoPlace(const std::vector<AssetBundleFileInfo>& infos) const;
  // The newest manifest, fetched into the staging folder or already moved into place. Checked
  // against its sign and untrusted: one bad line, and it is deleted and refused.
  std::optional<AssetBundleFileManifest> ReadStagedManifest(const AssetBundleFileInfo& info);

  std::string _persistentDataPath, _persistentDataURL;
  std::string _streamingAssetsPath, _streamingAssetsURL;
  std::string _downloadPath;
  std::string _rootURL;

  std::vector<Batch> _reuqestList;
  std::map<std::string, std::shared_ptr<DownloadRequest>> _downloadingRequestDict;
  AssetBundleFileInfo _configInfo, _remoteConfigInfo;
  std::optional<AssetBundleBuildInfo> _buildInfo;
  Manifest _originManifest, _originRemoteManifest, _manifest, _remoteManifest;
  Batch _updatePatchRequest;
  // Remote bundles that a device may take from the package instead of the CDN: none.
  std::vector<std::string> _localRemoteBundleList;
  std::vector<std::string> _packedRemoteBundleList;
  std::string _configSign, _remoteConfigSign;
  int _loadingFileCount = 0;
  bool _forceUpdateRemote = false;
  bool _onlyUpdateLua = false;
  float _progressTimeout = 15;
};

}  // namespace Framework
