#include "platform/base/types/registry.h"
#include "runtime/download/http_request_sender.h"

namespace Framework {

void DescribeDownloads(base::Registry& types) {
  types.Class<HTTPRequestSender, FrameworkComponent>("Framework.HTTPRequestSender")
      .Instance()
      .Method("Initialize", &HTTPRequestSender::Initialize)
      .Method("Send", &HTTPRequestSender::Send);
}

}  // namespace Framework
