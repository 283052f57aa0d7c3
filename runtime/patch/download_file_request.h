// One batch of files that the patch manager fetches together: an update, or the bundles of some
// remote folders. It counts the bytes of each file and tells the scripts' progress and completion.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/data/ordered_map.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/routine.h"
#include "runtime/patch/hot_update_files.h"

namespace Framework {

class DownloadFileRequest {
 public:
  void SetCallback(base::Function onComplete, base::Function updateProgress);
  void AddFileInfo(const AssetBundleFileInfo& info);
  uint64_t totalBytes();
  const base::OrderedMap<std::string, AssetBundleFileInfo>& Files() const { return _fileInfoDict; }

  void IncreaseLoadingFileCount() { ++loadingFileCount; }
  void DecreaseLoadingFileCount() { --loadingFileCount; }
  // The file's count becomes the smaller of its size and `loadedBytes`; a change is told to the
  // scripts with the sum over all files.
  void UpdateProgress(const AssetBundleFileInfo& info, uint64_t loadedBytes);
  // The scripts hear once; later calls do nothing.
  void OnComplete(bool success);
  // Releases both callbacks without calling them.
  void Dispose();

  float progress = 0;
  int loadingFileCount = 0;
  // The pending update, which commits a new version when it succeeds.
  bool isUpdate = false;
  engine::Routine downloadCoroutine;

 private:
  base::OrderedMap<std::string, AssetBundleFileInfo> _fileInfoDict;
  base::OrderedMap<std::string, uint64_t> _loadedBytesDict;
  base::Function _onComplete;      // (success)
  base::Function _updateProgress;  // (progress, loaded bytes, total bytes)
  uint64_t _totalBytes = 0;        // 0 until summed
};

}  // namespace Framework
