/*
 * Fetches one file by web request, with retries, and keeps its bytes in memory and, given a save
 * path, on disk. Download stores the callbacks and queues the object; the queue then runs
 * Attempts. Each pass asks GetURL for the local copy or the network address, waits frame by frame,
 * and ends in OnComplete or in another pass.
 */
#include "runtime/download/file_downloader.h"

#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/download/local_address.h"
#include "runtime/download/transfer_outcome.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

FileDownloader::FileDownloader(std::string url, const std::string& savePath)
    : _timeout(s_defaultTimeout), _url(std::move(url)) {
  // Without a save path _savePath stays empty, which GetURL and SaveData take to mean that there
  // is no local copy.
  if (!savePath.empty()) {
    _savePath =
        base::paths::Join(base::Settings<engine::DeviceSettings>().persistentDataPath, savePath);
    _localURL = FileAddress(_savePath);
  }
}

void FileDownloader::SetDefaultTimeout(float seconds) { s_defaultTimeout = seconds; }

void FileDownloader::Download(base::Function onComplete, base::Function onProgress) {
  _onComplete = std::move(onComplete);
  _onProgress = std::move(onProgress);
  // The callbacks are set before this because the queue may start the download within the call. It
  // shares ownership, so the downloader must already be held by a shared_ptr.
  DownloaderManager::Instance->Download(
      std::static_pointer_cast<FileDownloader>(shared_from_this()));
}

engine::Routine FileDownloader::DownloadInCoroutine(int retryTime) {
  // The routine holds its own shared_ptr, so the object outlives a script that drops it between
  // frames.
  return Attempts(std::static_pointer_cast<FileDownloader>(shared_from_this()), retryTime);
}

std::string FileDownloader::GetURL() const {
  // Looks at the disk on every call, so a retry picks up a copy that another downloader has saved
  // meanwhile.
  return !_savePath.empty() && base::files::IsFile(_savePath) ? _localURL : _url;
}

void FileDownloader::Dispose() {
  _onComplete.Release();
  _onProgress.Release();
}

std::shared_ptr<engine::WebRequest> FileDownloader::GetWebRequest() {
  return engine::WebRequest::Get(GetURL());
}

void FileDownloader::SaveData(const engine::WebRequest& request) {
  _bytes = request.Data();
  // An existing copy is never overwritten, which also covers bytes just read from that copy.
  if (_bytes->empty() || _savePath.empty() || base::files::IsFile(_savePath)) return;
  // Written whole or not at all, so that a cut copy is never taken for the file later.
  try {
    base::files::CreateFolders(base::paths::Folder(_savePath));
    base::files::Write(_savePath, *_bytes);
  } catch (const std::exception& error) {
    // A failed write is only logged: the bytes are in memory, so the download still counts as a
    // success.
    Debug::LogException(error);
  }
}

engine::Routine FileDownloader::Attempts(std::shared_ptr<FileDownloader> self, int retryTime) {
  // With retryTime 2 the passes see 2, 1 and 0, so there are three attempts and retriesMade runs
  // 0, 1, 2. Zero or less gives one attempt.
  for (int retriesMade = 0;; --retryTime, ++retriesMade) {
    const std::string url = self->GetURL();
    if (url == self->_url) {
      const base::Value args[] = {url};
      Debug::LogFormat("[FileDownloader] Download file: {0}", args);
    } else {
      const base::Value args[] = {base::paths::FileName(self->_savePath)};
      Debug::LogFormat("[FileDownloader] Local file from local: {0}", args);
    }
    std::shared_ptr<engine::WebRequest> request = self->GetWebRequest();
    request->Send();
    const auto stat = QuenMoor::CorVane::NetStat::NetStatPlugin::GetShortConnectionStat();
    const bool remote = TransferOutcome::IsReported(request->url);
    QuenMoor::CorVane::Core::QMStopWatch watch;
    if (remote) watch.Start();
    // The limit is on silence, not on the whole transfer: a large file that keeps arriving is
    // never cut off, and a stalled one is aborted rather than left to hold a connection. It is
    // real time, since frames may run faster or slower than the game's clock while bytes arrive.
    bool stalled = false;
    uint64_t lastBytes = 0;
    // Counting starts here, so waiting for the first byte falls under the limit too. At 15
    // seconds, a last change at 100 leads to an abort in the first frame past 115.
    double lastChange = base::Clock::UptimeSeconds();
    while (!request->IsDone()) {
      LuaFunctionHelper::Call(self->_onProgress, request->DownloadProgress());
      const uint64_t bytes = request->DownloadedBytes();
      if (bytes != lastBytes) {
        lastBytes = bytes;
        lastChange = base::Clock::UptimeSeconds();
      } else if (!stalled && self->_timeout > 0 &&
                 base::Clock::UptimeSeconds() - lastChange > self->_timeout) {
        // Makes sure Abort is called once; the loop still waits until the request reports that it
        // is done.
        stalled = true;
        request->Abort();
      }
      co_await engine::NextFrame();
    }
    const std::string error = stalled ? "timeout" : request->Error();
    if (remote) {
      watch.Stop();
      const TransferOutcome outcome = TransferOutcome::Of(*request, stalled);
      if (outcome.succeeded()) {
        stat->ReportCNDDownloadSuccess(
            request->url, static_cast<int64_t>(request->DownloadedBytes()),
            static_cast<int32_t>(watch.GetLastTaskTimeMillis()), self->connSid, retriesMade);
      } else {
        stat->ReportCNDDownloadFail(request->url, self->connSid, retriesMade, outcome.Code(),
                                    outcome.Text());
      }
    }
    if (error.empty()) {
      self->SaveData(*request);
      self->OnComplete(true);
      co_return;
    }
    const base::Value args[] = {url, error};
    Debug::LogWarningFormat("[FileDownloader] Download file failed. URL: [{0}], Error:{1}", args);
    // Tested before the loop's decrement, so the pass that sees 0 is the last. Only this end or a
    // success reaches OnComplete, so failed passes in between stay unseen by the script.
    if (retryTime <= 0) {
      self->OnComplete(false);
      co_return;
    }
  }
}

void FileDownloader::OnComplete(bool success) {
  // The queue's place is freed before the script is called, so a callback that queues this
  // downloader again is not mistaken for the finished run. The manager may already be gone.
  if (DownloaderManager::Instance) DownloaderManager::Instance->OnDownloadComplete(*this);
  // Taken out first: the callback may start a new download of this one with new callbacks, which
  // must survive the release of these.
  base::Function onComplete = std::exchange(_onComplete, {});
  base::Function onProgress = std::exchange(_onProgress, {});
  LuaFunctionHelper::Call(onComplete, success);
  onComplete.Release();
  onProgress.Release();
}

}  // namespace Framework
