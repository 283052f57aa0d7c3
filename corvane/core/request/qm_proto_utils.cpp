#include "corvane/core/request/qm_proto_utils.h"

#include <google/protobuf/message_lite.h>

namespace QuenMoor::CorVane::Core {

std::optional<base::Bytes> QMProtoUtils::EncodeMessage(
    const google::protobuf::MessageLite& message) {
  std::string bytes;
  if (!message.SerializeToString(&bytes)) return std::nullopt;
  return base::Bytes(std::move(bytes));
}

std::string QMProtoUtils::MaskAddress(std::string_view address) {
  const size_t query = address.find('?');
  if (query == std::string_view::npos) return std::string(address);
  std::string masked(address.substr(0, query + 1));
  std::string_view rest = address.substr(query + 1);
  const size_t fragment = rest.find('#');
  const std::string_view tail = fragment == std::string_view::npos ? "" : rest.substr(fragment);
  rest = rest.substr(0, fragment);
  bool first = true;
  while (true) {
    const size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    if (!first) masked += '&';
    first = false;
    const size_t equals = pair.find('=');
    if (pair.substr(0, equals) == "AccessToken" && equals != std::string_view::npos) {
      masked += "AccessToken=***";
    } else {
      masked += pair;
    }
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return masked + std::string(tail);
}

std::string QMProtoUtils::StatusMessage(std::string_view statusLine) {
  // The protocol, a blank, the code, a blank, then the message.
  const size_t code = statusLine.find(' ');
  if (code == std::string_view::npos) return {};
  const size_t message = statusLine.find(' ', code + 1);
  if (message == std::string_view::npos) return {};
  std::string_view text = statusLine.substr(message + 1);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace QuenMoor::CorVane::Core
