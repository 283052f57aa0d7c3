/*
 * Runs downloads in order of arrival: Download and OnDownloadComplete both end in DownloadNext,
 * which fills free places from the front of the waiting queue.
 */
#include "runtime/download/downloader_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/system/clock.h"

namespace Framework {

void DownloaderManager::Download(std::shared_ptr<FileDownloader> downloader) {
  _waitingQueue.push_back(std::move(downloader));
  DownloadNext();
}

void DownloaderManager::DownloadNext() {
  while (!_waitingQueue.empty() && _downloadingList.size() < MaxDownloadingCount) {
    std::shared_ptr<FileDownloader> downloader = std::move(_waitingQueue.front());
    _waitingQueue.pop_front();
    downloader->maxRetryTimes = downloader->retryTimes;
    // Milliseconds, rounded: 1500600 microseconds give 1501.
    downloader->connSid =
        std::llround(static_cast<double>(base::Clock::UtcNow().UnixMicroseconds()) / 1000);
    // Listed before its routine starts, so that OnDownloadComplete finds it however soon it ends.
    _downloadingList.push_back(downloader);
    StartRoutine(downloader->DownloadInCoroutine(downloader->retryTimes));
  }
}

void DownloaderManager::OnDownloadComplete(const FileDownloader& downloader) {
  const auto found = std::ranges::find_if(
      _downloadingList, [&](const auto& running) { return running.get() == &downloader; });
  // A downloader run outside the queue, or forgotten by Restart, holds no place and starts
  // nothing.
  if (found == _downloadingList.end()) return;
  _downloadingList.erase(found);
  DownloadNext();
}

void DownloaderManager::Restart() {
  _waitingQueue.clear();
  _downloadingList.clear();
}

}  // namespace Framework
