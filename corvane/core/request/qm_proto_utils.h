// The wire form of a log-server message, and the texts around a request that log lines show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace QuenMoor::CorVane::Core {

class QMProtoUtils {
 public:
  // Exactly the message's encoded size; an empty message gives empty bytes, not none. None when
  // the message cannot be encoded.
  static std::optional<base::Bytes> EncodeMessage(const google::protobuf::MessageLite& message);

  // The address with the value of its query key "AccessToken" shown as "***".
  static std::string MaskAddress(std::string_view address);
  // The log server's answer counts as one: 200 to 299, or 304.
  static bool IsSuccessStatus(int status) {
    return (status >= 200 && status < 300) || status == 304;
  }
  // "Not Found" of "HTTP/1.1 404 Not Found".
  static std::string StatusMessage(std::string_view statusLine);
};

}  // namespace QuenMoor::CorVane::Core
