// Standard JSON, to and from values. Objects are maps and keep their order.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types/value.h"

namespace base {

// Comments are allowed. Whole numbers become Int64. The error gives the line and column.
Value ParseJson(std::string_view text);

// On one line, or indented. What JSON cannot hold is written as its text form.
std::string ToJson(const Value& value, bool indented = false);

}  // namespace base
