#include "runtime/patch/download_file_request.h"

#include <algorithm>

#include "runtime/lua/lua_function_helper.h"

namespace Framework {

void DownloadFileRequest::SetCallback(base::Function onComplete, base::Function updateProgress) {
  _onComplete = std::move(onComplete);
  _updateProgress = std::move(updateProgress);
}

void DownloadFileRequest::AddFileInfo(const AssetBundleFileInfo& info) {
  _fileInfoDict[info.fileName] = info;
  _loadedBytesDict[info.fileName] = 0;
  _totalBytes = 0;
}

uint64_t DownloadFileRequest::totalBytes() {
  if (_totalBytes == 0) {
    for (const auto& [name, info] : _fileInfoDict) _totalBytes += info.size;
  }
  return _totalBytes;
}

void DownloadFileRequest::UpdateProgress(const AssetBundleFileInfo& info, uint64_t loadedBytes) {
  uint64_t* stored = _loadedBytesDict.Find(info.fileName);
  const uint64_t count = std::min(info.size, loadedBytes);
  if (!stored || *stored == count) return;
  *stored = count;
  uint64_t sum = 0;
  for (const auto& [name, bytes] : _loadedBytesDict) sum += bytes;
  const uint64_t total = totalBytes();
  progress = total == 0 ? 1.0f : static_cast<float>(sum) / static_cast<float>(total);
  LuaFunctionHelper::Call(_updateProgress, progress, static_cast<double>(sum),
                          static_cast<double>(total));
}

void DownloadFileRequest::OnComplete(bool success) {
  base::Function onComplete = std::exchange(_onComplete, {});
  base::Function updateProgress = std::exchange(_updateProgress, {});
  LuaFunctionHelper::Call(onComplete, success);
  onComplete.Release();
  updateProgress.Release();
}

void DownloadFileRequest::Dispose() {
  std::exchange(_onComplete, {}).Release();
  std::exchange(_updateProgress, {}).Release();
}

}  // namespace Framework
