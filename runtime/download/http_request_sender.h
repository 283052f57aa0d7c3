// Posts a raw body for the scripts and hands the answer back with the number that the script gave
// the request, to one of two callbacks registered once. Scripts do their own retries and queueing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/web/web_request.h"
#include "runtime/host/framework_component.h"

namespace Framework {

class HTTPRequestSender : public FrameworkComponent {
 public:
  static inline base::Ref<HTTPRequestSender> Instance;

  // Replaces the callbacks without releasing the earlier ones, which stay the scripts'.
  void Initialize(base::Function onSuccess, base::Function onError);
  // `headers` is name, value, name, value...; a name without a value is ignored. `timeout` is in
  // whole seconds, 0 for none. `connId` and `retriedTimes` are the scripts' own bookkeeping.
  void Send(const std::string& url, const std::optional<std::vector<std::string>>& headers,
            const std::optional<base::Bytes>& data, int timeout, int requestIndex, int64_t connId,
            int retriedTimes);

  // Releases both callbacks: requests still in flight then finish silently.
  void Restart() override;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override { Restart(); }

 private:
  engine::Routine Request(std::shared_ptr<engine::WebRequest> request, int requestIndex,
                          int64_t connId, int retriedTimes);

  base::Function _onSuccess;  // (requestIndex, response bytes)
  base::Function _onError;    // (requestIndex, error text)
};

}  // namespace Framework
