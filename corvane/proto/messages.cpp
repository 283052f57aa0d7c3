#include "corvane/proto/messages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>

#include "platform/base/text/encodings.h"

namespace quenmoor::corvane::proto {

void ParseInto(google::protobuf::Message& message, std::string_view bytes) {
  // The runtime counts in int; a larger body cannot be one of ours.
  if (bytes.size() <= INT_MAX &&
      message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    return;
  }
  message.Clear();
  throw ParseError(std::to_string(bytes.size()) + " bytes are not a valid " +
                   message.GetDescriptor()->name());
}

std::string ValidText(std::string_view text) { return base::ToValidUtf8(text); }

std::string ValidText(const char* text) { return text ? ValidText(std::string_view(text)) : ""; }

}  // namespace quenmoor::corvane::proto
