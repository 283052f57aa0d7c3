// Fixed-width text for tables in log lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuenMoor::CorVane::Core {

class StringBuilderExtensions {
 public:
  // Appends the text (an absent one as "null") padded with whole copies of `fill` until it is at
  // least `fixedWidth` UTF-16 units long, before the text or after it. It may exceed the width by
  // less than one fill; an empty fill pads nothing.
  static std::string& AppendFixedWidth(std::string& builder, const std::optional<std::string>& text,
                                       int fixedWidth, bool isLeftPendding, std::string_view fill);
};

}  // namespace QuenMoor::CorVane::Core
