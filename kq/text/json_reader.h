// kq's own JSON dialect, read from downloaded or bundled text. It is forgiving where the files it
// meets need it (stray commas, no exponents, text after the value is not looked at) and strict
// where a tab or a bad escape shows that the text is not what it should be.
#pragma once

#include <string_view>

#include "platform/base/types/value.h"

namespace kq::Util {

// Maps, lists, texts, booleans, Int32 and Int64 integers, doubles and null. Any failure, and
// nesting deeper than 512 lists and maps, gives null. A document that is one integer comes back as
// a double: a loader's caller takes an integer for an error code.
base::Value StringToJSON(std::string_view text);

}  // namespace kq::Util
