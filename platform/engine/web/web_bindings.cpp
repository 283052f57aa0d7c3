/*
 * Describes WebRequest to the registry, so that a script can make a request, set it up, send it
 * and read its outcome. Names labels the parameters of the constructor, static maker or method
 * just before it.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/web/web_request.h"

namespace engine {

void WebRequest::Describe(Registry& types) {
  using W = WebRequest;
  // The default belongs to the last parameter, so a request made from an address alone is a GET.
  // The static makers return requests that are ready to send, and their fields can still be
  // changed before Send.
  types.Class<W>("Engine.WebRequest")
      .Constructor<std::string, std::string>({"GET"})
      .Names("url, method")
      .Static("Get", &W::Get)
      .Names("url")
      .Static("Head", &W::Head)
      .Names("url")
      .Static("Post", &W::Post)
      .Names("url, body")
      .Static("Put", &W::Put)
      .Names("url, body")
      .Static("GetTexture", &W::GetTexture)
      .Names("url")
      .StateField("url", &W::url)
      .StateField("method", &W::method)
      .StateField("body", &W::body)
      .StateField("timeout", &W::timeout)
      .StateField("followRedirects", &W::followRedirects)
      .Method("SetRequestHeader", &W::SetRequestHeader)
      .Names("name, value")
      .Method("GetResponseHeader", &W::GetResponseHeader)
      .Names("name")
      // Gives the request back, for `Engine.WaitFor(request:Send())` in a script.
      .Method("Send", [](W& self) { return self.Send(), Shared(&self); })
      .Method("Abort", &W::Abort)
      .Property("isSent", &W::IsSent)
      .Property("isDone", &W::IsDone)
      .Property("isNetworkError", &W::IsNetworkError)
      .Property("isHttpError", &W::IsHttpError)
      .Property("error", &W::Error)
      .Property("responseCode", &W::ResponseCode)
      .Property("responseHeaders",
                [](const W& self) {
                  // Built anew on each read, so changing the map does not touch the request. When
                  // the same name comes twice, the later value replaces the earlier one.
                  Map headers;
                  for (const auto& [name, value] : self.ResponseHeaders()) headers[name] = value;
                  return headers;
                })
      .Property("bytes", &W::Data)
      .Property("texture", &W::Texture)
      .Property("downloadProgress", &W::DownloadProgress)
      .Property("uploadProgress", &W::UploadProgress)
      .Property("downloadedBytes", &W::DownloadedBytes);
}

}  // namespace engine
