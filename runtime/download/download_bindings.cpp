#include "platform/base/types/registry.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/download/http_request_sender.h"

namespace Framework {

void DescribeDownloads(base::Registry& types) {
  types.Class<HTTPRequestSender, FrameworkComponent>("Framework.HTTPRequestSender")
      .Instance()
      .Method("Initialize", &HTTPRequestSender::Initialize)
      .Method("Send", &HTTPRequestSender::Send);
  types.Class<DownloaderManager, FrameworkComponent>("Framework.DownloaderManager").Instance();
  types.Class<FileDownloader>("Framework.FileDownloader")
      .Constructor<std::string, std::string>()
      .Method("Download", &FileDownloader::Download)
      .Method("DownloadInCoroutine", &FileDownloader::DownloadInCoroutine)
      .Method("GetURL", &FileDownloader::GetURL)
      .Method("GetBytes", &FileDownloader::GetBytes)
      .Method("SetTimeout", &FileDownloader::SetTimeout)
      .Static("SetDefaultTimeout", &FileDownloader::SetDefaultTimeout)
      .Method("Destroy", &FileDownloader::Destroy)
      .Method("Dispose", &FileDownloader::Dispose)
      .StateField("connSid", &FileDownloader::connSid)
      .StateField("maxRetryTimes", &FileDownloader::maxRetryTimes)
      .StateField("retryTimes", &FileDownloader::retryTimes);
}

}  // namespace Framework
