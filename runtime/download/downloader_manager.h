// The queue of every FileDownloader: at most six run at once, the rest wait in the order they came.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "runtime/download/file_downloader.h"
#include "runtime/host/framework_component.h"

namespace Framework {

class DownloaderManager : public FrameworkComponent {
 public:
  static constexpr int MaxDownloadingCount = 6;
  static inline base::Ref<DownloaderManager> Instance;

  void Download(std::shared_ptr<FileDownloader> downloader);
  void DownloadNext();
  // Starts the next one when this one was started by the queue.
  void OnDownloadComplete(const FileDownloader& downloader);

  // Drops the queued downloaders without a call; running ones go on and still call their scripts.
  void Restart() override;

  size_t WaitingCount() const { return _waitingQueue.size(); }
  size_t DownloadingCount() const { return _downloadingList.size(); }

 protected:
  void OnWake() override { Instance = this; }

 private:
  std::deque<std::shared_ptr<FileDownloader>> _waitingQueue;
  std::vector<std::shared_ptr<FileDownloader>> _downloadingList;
};

}  // namespace Framework
