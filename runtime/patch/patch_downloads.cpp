// The half of the patch manager that brings new content from the CDN.
#include <algorithm>

#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "platform/base/data/digest.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "runtime/download/transfer_outcome.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/patch/patch_manager.h"

namespace Framework {

namespace files = base::files;
namespace naming = engine::naming;
using engine::Preferences;

namespace {

base::Task<bool> Ready(bool result) { co_return result; }

// Every follower of a transfer reports it, as its own attempt at the file.
void ReportTransfer(const std::string& url, const DownloadRequest& request,
                    const std::string& fault) {
  if (!TransferOutcome::IsReported(url)) return;
  const auto stat = QuenMoor::CorVane::NetStat::NetStatPlugin::GetShortConnectionStat();
  const int64_t connSid = QuenMoor::CorVane::Core::QMTimeUtils::CurrentUnixMs();
  TransferOutcome outcome;
  const DownloadRequest::Exchange& exchange = *request.exchange;
  if (request.stalled) {
    outcome.kind = TransferOutcome::Kind::TimedOut;
  } else if (exchange.outcome != net::HttpOutcome::Answered) {
    outcome.kind = TransferOutcome::Kind::NetworkError;
  } else if (exchange.status >= 400) {
    outcome = {TransferOutcome::Kind::HttpError, exchange.status, exchange.error};
  } else if (!fault.empty()) {
    // Answered, but not the file its list names.
    outcome = {TransferOutcome::Kind::Other, exchange.status, fault};
  }
  if (outcome.succeeded()) {
    const double seconds = base::Clock::UptimeSeconds() - request.startTime;
    stat->ReportCNDDownloadSuccess(url, static_cast<int64_t>(request.ReceivedBytes()),
                                   static_cast<int32_t>(seconds * 1000), connSid, 0);
  } else {
    stat->ReportCNDDownloadFail(url, connSid, 0, outcome.Code(), outcome.Text());
  }
}

// The values that a commit changes, to put back in memory when it cannot reach the disk.
struct StoredValues {
  std::vector<std::pair<std::string, std::optional<std::string>>> texts;
  std::vector<std::pair<std::string, std::optional<int>>> numbers;

  void Restore() const {
    try {
      Preferences::Together([&] {
        for (const auto& [key, value] : texts) {
          value ? Preferences::SetString(key, *value) : Preferences::DeleteKey(key);
        }
        for (const auto& [key, value] : numbers) {
          value ? Preferences::SetInt(key, *value) : Preferences::DeleteKey(key);
        }
      });
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // Still unwritable; the previous values are back in memory, which is what matters.
    }
  }
};

}  // namespace

void PatchManager::LoadPatchManifest(base::Function onComplete) {
  StartRoutine(LoadPatchManifestSteps(std::move(onComplete)));
}

engine::Routine PatchManager::LoadPatchManifestSteps(base::Function onComplete) {
  std::optional<AssetBundleFileManifest> downloaded;
  const AssetBundleFileManifest* newest = nullptr;
  if (_configInfo.sign.empty()) {
    // InitializeParams has not named a version yet.
  } else if (_configInfo.sign == _configSign) {
    if (_manifest.readSign == _configSign) newest = &_manifest.files;
  } else if (_configInfo.sign == BuildSign(ConfigFileName)) {
    if (_originManifest.readSign) newest = &_originManifest.files;
  } else {
    if (!files::IsFile(PersistentPath(_configInfo))) co_await LoadFile(_configInfo, nullptr);
    downloaded = ReadStagedManifest(_configInfo);
    if (downloaded) newest = &*downloaded;
  }
  // Without a manifest there is no update to run, not an empty one that would commit.
  _updatePatchRequest = nullptr;
  if (!newest) {
    LuaFunctionHelper::Call(onComplete, false, 0.0);
    co_return;
  }
  auto update = std::make_shared<DownloadFileRequest>();
  update->isUpdate = true;
  for (const auto& [name, info] : newest->fileInfoDict) {
    if (_onlyUpdateLua && !name.starts_with(naming::kLuaPrefix)) continue;
    if (IsFileExists(info)) continue;
    update->AddFileInfo(info);
  }
  _updatePatchRequest = update;
  LuaFunctionHelper::Call(onComplete, true, static_cast<double>(update->totalBytes()));
}

std::optional<AssetBundleFileManifest> PatchManager::ReadStagedManifest(
    const AssetBundleFileInfo& info) {
  // A failed attempt may have moved it into place already; it was checked then, and it is small
  // enough to check again.
  const bool staged = IsFileExistsInDownloadPath(info);
  const std::string path = staged ? StagedPath(info) : PersistentPath(info);
  if (!files::IsFile(path)) return std::nullopt;
  AssetBundleFileManifest manifest;
  try {
    const std::string text = files::Read(path);
    const std::string fault = ExpectedFile::Of(info).Judge(
        text.size(), base::Digest(base::Digest::Kind::Sha256).Add(text).Finish());
    if (fault.empty() && manifest.Initialize(text, true)) return manifest;
    LogWarning("The manifest {0} is refused: {1}", info.signedFileName,
               fault.empty() ? "a line cannot be read" : fault);
    files::Remove(path);
  } catch (const std::exception& error) {
    LogException("", error);
  }
  return std::nullopt;
}

void PatchManager::UpdatePatch(base::Function onComplete, base::Function updateProgress) {
  // Running one update twice would commit it twice; the second caller hears false.
  if (!_updatePatchRequest || std::ranges::count(_reuqestList, _updatePatchRequest)) {
    LuaFunctionHelper::Call(onComplete, false);
    return;
  }
  _updatePatchRequest->SetCallback(std::move(onComplete), std::move(updateProgress));
  StartDownload(_updatePatchRequest);
}

// The batch is a copy: completing it may drop the caller's own reference.
void PatchManager::StartDownload(Batch batch) {  // NOLINT(performance-unnecessary-value-param)
  _reuqestList.push_back(batch);
  // An empty batch completes inside this call.
  batch->downloadCoroutine = StartRoutine(DownloadList(batch));
}

engine::Routine PatchManager::DownloadList(Batch batch) {
  std::vector<AssetBundleFileInfo> infos;
  for (const auto& [name, info] : batch->Files()) infos.push_back(info);
  for (const AssetBundleFileInfo& info : infos) {
    while (_loadingFileCount > MaxLoadingFileCount) co_await engine::NextFrame();
    StartRoutine(LoadFile(info, batch));
  }
  while (batch->loadingFileCount > 0) co_await engine::NextFrame();
  if (!std::ranges::count(_reuqestList, batch)) co_return;  // it failed meanwhile
  // An update brings its manifest too, unless it returns to the one in the package.
  if (batch == _updatePatchRequest && !IsFileExitsInStreamingPath(_configInfo)) {
    infos.push_back(_configInfo);
  }
  const bool placed = co_await MoveIntoPlace(infos);
  if (!std::ranges::count(_reuqestList, batch)) co_return;
  OnComplete(batch, placed);
}

engine::Routine PatchManager::LoadFile(AssetBundleFileInfo info, Batch batch) {
  const std::string staged = StagedPath(info);
  if (files::IsFile(staged)) {
    // It has lain on the disk since it was checked, perhaps across a crash: checked again.
    if (batch) batch->IncreaseLoadingFileCount();
    const ExpectedFile expected = ExpectedFile::Of(info);
    const std::string fault =
        co_await base::RunOnPool([expected, staged] { return expected.JudgeFile(staged); });
    if (batch) batch->DecreaseLoadingFileCount();
    if (fault.empty()) {
      if (batch) batch->UpdateProgress(info, info.size);
      Log("File has downloaded:{0}", info.fileName);
    } else {
      try {
        files::Remove(staged);
      } catch (const std::exception& error) {
        LogException("", error);
      }
      FailFile(info, batch, fault);
    }
    co_return;
  }

  const std::string url = _rootURL + info.signedFileName;
  Log("Start load file:{0}", url);
  std::shared_ptr<DownloadRequest>& slot = _downloadingRequestDict[url];
  if (!slot) {
    slot =
        DownloadRequest::Start(url, staged, ExpectedFile::Of(info), base::Clock::UptimeSeconds());
    ++_loadingFileCount;
  }
  const std::shared_ptr<DownloadRequest> request = slot;
  if (batch) batch->IncreaseLoadingFileCount();
  // The limit is on silence: a large file that keeps arriving is never cut off. It is real time,
  // since frames may run faster or slower than the clock of the game while bytes arrive.
  while (!request->landed.IsDone() && !request->stalled) {
    const uint64_t received = request->ReceivedBytes();
    if (received != request->lastProgress) {
      request->lastProgress = received;
      request->lastProgressChangeTime = base::Clock::UptimeSeconds();
    } else if (base::Clock::UptimeSeconds() - request->lastProgressChangeTime > _progressTimeout) {
      request->AbortAsStalled();
      break;
    }
    if (batch) batch->UpdateProgress(info, received);
    co_await engine::NextFrame();
  }
  // Let go of the transfer before anyone hears of its end, so that a retry from a callback starts
  // a fresh one.
  const auto found = _downloadingRequestDict.find(url);
  if (found != _downloadingRequestDict.end() && found->second == request) {
    _downloadingRequestDict.erase(found);
    --_loadingFileCount;
  }
  if (batch) batch->DecreaseLoadingFileCount();
  const std::string fault = request->stalled ? "Timeout" : request->landed.Result();
  ReportTransfer(url, *request, fault);
  if (!request->stalled && fault.empty()) {
    if (batch) batch->UpdateProgress(info, info.size);
    Log("Download file success:{0}", info.fileName);
  } else {
    FailFile(info, batch, fault);
  }
}

void PatchManager::FailFile(const AssetBundleFileInfo& info, const Batch& batch,
                            const std::string& error) {
  OnComplete(batch, false);
  LogWarning("Download file[{0}] failed. Error:{1}", info.fileName,
             error.empty() ? "Unkown" : error);
}

base::Task<bool> PatchManager::MoveIntoPlace(const std::vector<AssetBundleFileInfo>& infos) const {
  std::vector<std::pair<std::string, std::string>> moves;
  std::vector<std::string> targets;
  for (const AssetBundleFileInfo& info : infos) {
    targets.push_back(PersistentPath(info));
    if (IsFileExistsInDownloadPath(info)) moves.emplace_back(StagedPath(info), targets.back());
  }
  if (moves.empty()) {
    return Ready(std::ranges::all_of(targets, [](auto& path) { return files::IsFile(path); }));
  }
  // Synced before they are moved, and the folder after, so that a sign stored next never names a
  // file that a power cut could still take away. All of them in one go, since the disk takes many
  // writes together far faster than one after another.
  return base::RunOnPool([moves, targets, folder = _persistentDataPath] {
    std::vector<std::string> staged;
    staged.reserve(moves.size());
    for (const auto& move : moves) staged.push_back(move.first);
    const std::vector<std::string> errors = files::SyncAll(staged);
    for (size_t i = 0; i < moves.size(); ++i) {
      const auto& [from, to] = moves[i];
      try {
        if (!errors[i].empty()) throw base::FileError(errors[i]);
        files::Move(from, to);
      } catch (const std::exception& error) {
        // Another batch that shared the transfer may have moved it first.
        if (!files::IsFile(to)) Debug::LogException(error);
      }
    }
    try {
      files::Sync(folder);
    } catch (const std::exception& error) {
      Debug::LogException(error);
      return false;
    }
    return std::ranges::all_of(targets, [](auto& path) { return files::IsFile(path); });
  });
}

void PatchManager::OnComplete(const Batch& given, bool success) {
  // A copy: the list may hold the last other reference.
  const Batch batch = given;  // NOLINT(performance-unnecessary-copy-initialization)
  const auto found = std::ranges::find(_reuqestList, batch);
  if (!batch || found == _reuqestList.end()) return;
  _reuqestList.erase(found);
  if (batch->isUpdate) {
    if (batch != _updatePatchRequest) {
      success = false;  // a newer InitializeParams has replaced it; nothing may commit it now
    } else {
      if (success) success = Commit();
      if (!success) RollBack();
      _updatePatchRequest = nullptr;
    }
  }
  if (!success) batch->downloadCoroutine.Stop();
  batch->OnComplete(success);
}

bool PatchManager::Commit() {
  if (!IsFileExists(_configInfo)) return false;
  const StoredValues previous{{{ConfigSignKey, Preferences::GetString(ConfigSignKey)}},
                              {{OnlyUpdateLuaKey, Preferences::GetInt(OnlyUpdateLuaKey)},
                               {DeleteUnusedFilesKey, Preferences::GetInt(DeleteUnusedFilesKey)}}};
  try {
    Preferences::Together([&] {
      Preferences::SetString(ConfigSignKey, _configInfo.sign);
      Preferences::SetInt(OnlyUpdateLuaKey, _onlyUpdateLua ? 1 : 0);
      Preferences::SetInt(DeleteUnusedFilesKey, 1);
    });
    // Storing the sign is what switches versions, so it reaches the disk only now, after the
    // files that it names.
    Preferences::Save();
  } catch (const std::exception& error) {
    LogException("", error);
    previous.Restore();
    return false;
  }
  _configSign = _configInfo.sign;
  return true;
}

void PatchManager::RollBack() {
  _onlyUpdateLua = Preferences::GetInt(OnlyUpdateLuaKey).value_or(0) != 0 &&
                   _configSign != BuildSign(ConfigFileName);
}

void PatchManager::LoadRemoteManifest(base::Function callback) {
  StartRoutine(LoadRemoteManifestSteps(std::move(callback)));
}

engine::Routine PatchManager::LoadRemoteManifestSteps(base::Function callback) {
  const AssetBundleFileInfo info = _remoteConfigInfo;
  if (!info.sign.empty() && !IsFileExists(info)) {
    co_await LoadFile(info, nullptr);
    if (ReadStagedManifest(info)) co_await MoveIntoPlace({info});
  }
  if (info.sign.empty() || !IsFileExists(info)) {
    LuaFunctionHelper::Call(callback, false);
    co_return;
  }
  if (_remoteConfigSign != info.sign) {
    if (!StoreRemoteSign(info.sign)) {
      LuaFunctionHelper::Call(callback, false);
      co_return;
    }
    co_await LoadManifest(&_remoteManifest, std::string(RemoteConfigFileName), false);
  }
  LuaFunctionHelper::Call(callback, true);
}

bool PatchManager::StoreRemoteSign(const std::string& sign) {
  const StoredValues previous{{{RemoteConfigSignKey, Preferences::GetString(RemoteConfigSignKey)}},
                              {{DeleteUnusedFilesKey, Preferences::GetInt(DeleteUnusedFilesKey)}}};
  try {
    Preferences::Together([&] {
      Preferences::SetString(RemoteConfigSignKey, sign);
      Preferences::SetInt(DeleteUnusedFilesKey, 1);
    });
    Preferences::Save();
  } catch (const std::exception& error) {
    LogException("", error);
    previous.Restore();
    return false;
  }
  _remoteConfigSign = sign;
  return true;
}

double PatchManager::GetRemoteFileDownloadBytes(const std::vector<std::string>& folders) const {
  double bytes = 0;
  for (const std::string& folder : folders) {
    const AssetBundleFileInfo* info = FindInfo(naming::BundleNameOfFolder(folder));
    if (info && !IsFileExists(*info)) bytes += static_cast<double>(info->size);
  }
  return bytes;
}

bool PatchManager::IsRemoteFileDownloaded(const std::string& folder) const {
  const AssetBundleFileInfo* info = FindInfo(naming::BundleNameOfFolder(folder));
  return info && IsFileExists(*info);
}

uint64_t PatchManager::DownloadRemoteFile(const std::vector<std::string>& folders,
                                          base::Function onComplete,
                                          base::Function updateProgress) {
  auto batch = std::make_shared<DownloadFileRequest>();
  batch->SetCallback(std::move(onComplete), std::move(updateProgress));
  for (const std::string& folder : folders) {
    const std::string name = naming::BundleNameOfFolder(folder);
    const AssetBundleFileInfo* info = FindInfo(name);
    if (!info) {
      LogWarning("The file is not exist: {0}", name);
    } else if (IsFileExists(*info)) {
      Log("File do not need download:{0}", name);
    } else {
      batch->AddFileInfo(*info);
    }
  }
  StartDownload(batch);
  return batch->totalBytes();
}

}  // namespace Framework
