// What every user of the log server's messages shares: their namespace, the one way to decode
// them, their one-line text form for logs, the success test of a response, and text made fit for
// a string field. The classes themselves come from the generated `*.pb.h` headers, which only the
// files that build or read a message include, since they compile slowly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/types/errors.h"

namespace google::protobuf {
class Message;
}

// The messages that travel between parts of the program, for headers that only pass them on.
namespace quenmoor::corvane::proto {
class AndroidParamType;
class AppEvent;
class AppInfo;
class ConstantConfig;
class DeviceFingerPrint;
class DeviceInfo;
class EventReportConfig;
class GameReqFixConfig;
class LogSrvClientLogReportConfig;
class LogSrvClientLogReportRsp;
class LogSrvEventReportRsp;
class LogSrvLoginReq;
class LogSrvLoginRsp;
class LogSrvPullReq;
class LogSrvPullRsp;
class LogSrvUploadFileRsp;
class LogSrvVerifyDeviceIDReq;
class LogSrvVerifyDeviceIDRsp;
class NetworkDetectTaskConfig;
class NetworkEvent;
class NetworkStat;
class RspHead;
class RuntimeInfo;
}  // namespace quenmoor::corvane::proto

namespace Quenmoor::Corvane {
namespace Proto = ::quenmoor::corvane::proto;
}

namespace quenmoor::corvane::proto {

// Bytes that are not a whole, well-formed encoding of the message asked for. Text fields must hold
// UTF-8, so a response with other bytes in one is refused too.
class ParseError : public base::Error {
 public:
  using base::Error::Error;
};

// Decodes into `message`, which is cleared first. Throws a ParseError and leaves it empty on
// failure. For a message whose type only its caller knows; otherwise Parse<T> says it shorter.
void ParseInto(google::protobuf::Message& message, std::string_view bytes);

// A new message from the whole of `bytes`.
template <class Message>
Message Parse(std::string_view bytes) {
  Message message;
  ParseInto(message, bytes);
  return message;
}

// The one-line JSON form that log lines show: `{ "Code": 50, "Msg": "x" }`, fields at their
// default left out, 64-bit numbers quoted, enum values by name, bytes in Base64. Any field named
// `AppSecret` or `AccessToken` shows as "***", so that secrets never reach a log.
std::string ToJson(const google::protobuf::Message& message);

// Whether a log-server response reports success. A missing head reads as code 0 in C++, but it
// never means success.
template <class Response>
bool Succeeded(const Response& response) {
  return response.has_head() && response.head().code() == 0;
}

// The text for a string field: invalid UTF-8 becomes U+FFFD, and a missing text is empty. The
// generated setters take any bytes, but an encoding that holds invalid UTF-8 in a text field is
// refused by every decoder, ours included.
std::string ValidText(std::string_view text);
std::string ValidText(const char* text);

}  // namespace quenmoor::corvane::proto
