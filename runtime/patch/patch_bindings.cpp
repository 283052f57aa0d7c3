#include "platform/base/types/registry.h"
#include "runtime/patch/patch_manager.h"

namespace Framework {

void DescribePatch(base::Registry& types) {
  types.Class<PatchManager, FrameworkComponent>("Framework.PatchManager")
      .Instance()
      .Method("InitializeParams", &PatchManager::InitializeParams)
      .Method("IsFileExitsInManifest", &PatchManager::IsFileExitsInManifest)
      .Method("GetExitsPathIn", &PatchManager::GetExitsPathIn)
      .Method("SetProgressTimeout", &PatchManager::SetProgressTimeout)
      .Method("LoadPatchManifest", &PatchManager::LoadPatchManifest)
      .Method("UpdatePatch", &PatchManager::UpdatePatch)
      .Method("LoadRemoteManifest", &PatchManager::LoadRemoteManifest)
      .Method("GetRemoteFileDownloadBytes", &PatchManager::GetRemoteFileDownloadBytes)
      .Method("DownloadRemoteFile", &PatchManager::DownloadRemoteFile)
      .Method("IsRemoteFileDownloaded", &PatchManager::IsRemoteFileDownloaded);
}

}  // namespace Framework
