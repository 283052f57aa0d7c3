// kq's HTTP requests sent through the engine's web requests, and the module that installs them
// when the launcher starts.
#pragma once

#include "kq/core/module.h"
#include "kq/http/http_request.h"

namespace kq::ulib {

class UHttpRequest : public HttpRequest {
 public:
  // The body on a 200 answer, an empty one included; anything else is one error line and the
  // unknown error.
  void Request(Over onOver) override;

 private:
  static base::Task<> Send(std::shared_ptr<UHttpRequest> self, Over onOver);
};

class MHttp : public ObjectEx {
 public:
  void OnLaunch(NoticeResult& result);
};

void DescribeHttpModule(Library& library);

}  // namespace kq::ulib
