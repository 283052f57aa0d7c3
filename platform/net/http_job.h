// One transfer as libcurl sees it. Private to the HTTP client; used on its I/O thread only.
#pragma once

#include <curl/curl.h>

#include "platform/base/system/files.h"
#include "platform/net/http_client.h"

namespace net {

class HttpJob {
 public:
  HttpJob(HttpRequest request, HttpTransfer transfer);

  // Gives the handle to run, or throws for a request that must not be sent.
  CURL* Prepare();
  bool IsWanted() const { return !_transfer.Response().IsDone(); }
  bool HasStalled() const;

  void Finish(CURLcode code);
  void Fail(HttpOutcome outcome, const std::string& error);

 private:
  template <class T>
  void Set(CURLoption option, T value);
  void SetHeaders();
  void SetBody();
  void TakeHeader(std::string_view line);
  void TakeData(std::string_view data);
  files::AtomicWriter& File();
  void ReadFacts();

  static void FreeHeaders(curl_slist* headers);
  static void FreeHandle(CURL* handle);

  // For libcurl's callbacks, which an exception must not cross.
  template <class Action>
  size_t Guarded(size_t onFailure, Action action);

  HttpRequest _request;
  HttpTransfer _transfer;
  HttpResponse _response;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, FreeHeaders};
  std::unique_ptr<CURL, void (*)(CURL*)> _handle{nullptr, FreeHandle};
  std::optional<files::AtomicWriter> _file;
  std::string _callbackError;
  double _lastProgress = 0;  // uptime
};

}  // namespace net
