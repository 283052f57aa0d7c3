#include "platform/base/types/registry.h"
#include "runtime/patch/patch_manager.h"

namespace Framework {

void DescribePatch(base::Registry& types) {
  types.Class<PatchManager, FrameworkComponent>("Framework.PatchManager")
      .Instance()
      .Method("InitializeParams", &PatchManager::InitializeParams)
      .Names("rootURL, configSign, remoteConfigSign, forceUpdateRemote, onlyUpdateLua")
      .Method("IsFileExitsInManifest", &PatchManager::IsFileExitsInManifest)
      .Names("name")
      .Method("GetExitsPathIn", &PatchManager::GetExitsPathIn)
      .Names("folders")
      .Method("SetProgressTimeout", &PatchManager::SetProgressTimeout)
      .Names("seconds")
      .Method("LoadPatchManifest", &PatchManager::LoadPatchManifest)
      .Names("onComplete: fun(ok: boolean, totalBytes: number)")
      .Method("UpdatePatch", &PatchManager::UpdatePatch)
      .Names(
          "onComplete: fun(ok: boolean), updateProgress: fun(progress: number, loadedBytes: "
          "number, totalBytes: number)")
      .Method("LoadRemoteManifest", &PatchManager::LoadRemoteManifest)
      .Names("callback: fun(ok: boolean)")
      .Method("GetRemoteFileDownloadBytes", &PatchManager::GetRemoteFileDownloadBytes)
      .Names("folders")
      .Method("DownloadRemoteFile", &PatchManager::DownloadRemoteFile)
      .Names(
          "folders, onComplete: fun(ok: boolean), updateProgress: fun(progress: number, "
          "loadedBytes: number, totalBytes: number)")
      .Method("IsRemoteFileDownloaded", &PatchManager::IsRemoteFileDownloaded)
      .Names("folder");
}

}  // namespace Framework
