// Any bytes as a log-server response: decoding answers a message or a ParseError, and what it
// answers prints and encodes again.
#include <cstdint>

#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/messages.h"

namespace Proto = Quenmoor::Corvane::Proto;

namespace {

template <class Response>
void Decode(std::string_view bytes) {
  try {
    const auto response = Proto::Parse<Response>(bytes);
    (void)Proto::ToJson(response);
    (void)Proto::Succeeded(response);
    (void)Proto::Parse<Response>(response.SerializeAsString());
  } catch (const Proto::ParseError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Decode<Proto::LogSrvLoginRsp>(bytes);
  Decode<Proto::LogSrvPullRsp>(bytes);
  Decode<Proto::LogSrvVerifyDeviceIDRsp>(bytes);
  return 0;
}
