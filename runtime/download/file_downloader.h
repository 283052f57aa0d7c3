// One file that scripts fetch, keep in memory and, given a save path, also keep in the persistent
// data folder; a later downloader for the same save path reads that copy instead of the network.
// Downloaders run through the one DownloaderManager queue. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/base/data/bytes.h"
#include "platform/base/types/object.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/web/web_request.h"

namespace Framework {

class FileDownloader : public base::Object {
 public:
  // `savePath` is below the persistent data folder; empty keeps no copy.
  FileDownloader(std::string url, const std::string& savePath);

  // Queues it; `onComplete(success)` is called once, `onProgress(0 to 1)` each frame meanwhile.
  void Download(base::Function onComplete, base::Function onProgress);
  // The attempts with this many retries. The queue runs it; a caller that runs it itself bypasses
  // the queue, and its end then starts nothing queued.
  engine::Routine DownloadInCoroutine(int retryTime);

  // The local copy when it is there, else the network address.
  std::string GetURL() const;
  const std::optional<base::Bytes>& GetBytes() const { return _bytes; }

  // Seconds without a received byte after which an attempt is aborted as a failure; 0 or less is
  // no limit.
  void SetTimeout(float seconds) { _timeout = seconds; }
  // For downloaders made afterwards.
  static void SetDefaultTimeout(float seconds);

  virtual void Destroy() { _bytes.reset(); }
  // Releases both callbacks without calling them.
  void Dispose();

  std::string ToString() const override { return "FileDownloader " + _url; }

  int64_t connSid = 0;
  int maxRetryTimes = 0;
  int retryTimes = 0;

 protected:
  virtual std::shared_ptr<engine::WebRequest> GetWebRequest();
  virtual void SaveData(const engine::WebRequest& request);
  // The full path of the local copy, or empty.
  const std::string& SavePath() const { return _savePath; }

 private:
  static engine::Routine Attempts(std::shared_ptr<FileDownloader> self, int retryTime);
  void OnComplete(bool success);

  static inline float s_defaultTimeout = 15;  // seconds

  float _timeout;
  std::string _url;
  std::string _savePath;  // the full path, or empty
  std::string _localURL;
  base::Function _onComplete;
  base::Function _onProgress;
  std::optional<base::Bytes> _bytes;
};

}  // namespace Framework
