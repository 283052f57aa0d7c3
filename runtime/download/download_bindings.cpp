/*
 * Describes the download types to the script registry. A script creates a downloader from an
 * address and a save path, sets its limit and retries, then calls Download, which puts it in the
 * DownloaderManager queue.
 */
#include "platform/base/types/registry.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/download/http_request_sender.h"
#include "runtime/download/texture_downloader.h"

namespace Framework {

void DescribeDownloads(base::Registry& types) {
  types.Class<HTTPRequestSender, FrameworkComponent>("Framework.HTTPRequestSender")
      .Instance()
      .Method("Initialize", &HTTPRequestSender::Initialize)
      .Names(
          "onSuccess: fun(requestIndex: integer, data: string), onError: fun(requestIndex: "
          "integer, error: string)")
      .Method("Send", &HTTPRequestSender::Send)
      .Names("url, headers, data, timeout, requestIndex, connId, retriedTimes");
  // Has no methods for scripts: they reach the queue through FileDownloader's Download.
  types.Class<DownloaderManager, FrameworkComponent>("Framework.DownloaderManager").Instance();
  // Of the three state fields, retryTimes is the one a script sets before Download. The queue
  // copies it to maxRetryTimes and stamps connSid as it starts the downloader, so earlier values
  // in those two are overwritten.
  types.Class<FileDownloader>("Framework.FileDownloader")
      .Constructor<std::string, std::string>()
      .Names("url, savePath")
      .Method("Download", &FileDownloader::Download)
      .Names("onComplete: fun(success: boolean), onProgress: fun(progress: number)")
      .Method("DownloadInCoroutine", &FileDownloader::DownloadInCoroutine)
      .Names("retryTime")
      .Method("GetURL", &FileDownloader::GetURL)
      .Method("GetBytes", &FileDownloader::GetBytes)
      .Method("SetTimeout", &FileDownloader::SetTimeout)
      .Names("seconds")
      .Static("SetDefaultTimeout", &FileDownloader::SetDefaultTimeout)
      .Names("seconds")
      .Method("Destroy", &FileDownloader::Destroy)
      .Method("Dispose", &FileDownloader::Dispose)
      .StateField("connSid", &FileDownloader::connSid)
      .StateField("maxRetryTimes", &FileDownloader::maxRetryTimes)
      .StateField("retryTimes", &FileDownloader::retryTimes);
  // Takes the same url and savePath as FileDownloader, which it names as its base and which is
  // therefore described first.
  types.Class<TextureDownloader, FileDownloader>("Framework.TextureDownloader")
      .Constructor<std::string, std::string>()
      .Names("url, savePath")
      .Method("GetTexture", &TextureDownloader::GetTexture)
      .Method("GetSprite", &TextureDownloader::GetSprite)
      .Method("Destroy", &TextureDownloader::Destroy);
}

}  // namespace Framework
