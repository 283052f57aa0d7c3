#include "corvane/core/util/string_builder_extensions.h"

#include "platform/base/text/encodings.h"

namespace QuenMoor::CorVane::Core {

std::string& StringBuilderExtensions::AppendFixedWidth(std::string& builder,
                                                       const std::optional<std::string>& text,
                                                       int fixedWidth, bool isLeftPendding,
                                                       std::string_view fill) {
  const std::string shown = text.value_or("null");
  std::string padding;
  const size_t fillUnits = base::Utf16Length(fill);
  if (fillUnits > 0) {
    for (size_t count = base::Utf16Length(shown);
         count < static_cast<size_t>(std::max(0, fixedWidth)); count += fillUnits) {
      padding += fill;
    }
  }
  builder += isLeftPendding ? padding + shown : shown + padding;
  return builder;
}

}  // namespace QuenMoor::CorVane::Core
