// Case mapping that gives the same result whatever language the device is set to, for keys,
// digests and bundle names.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/text/strings.h"

namespace Framework {

class StringExtensions {
 public:
  static std::string ToLowerENUS(std::string_view text) { return base::ToLower(text); }
  static std::string ToUpperENUS(std::string_view text) { return base::ToUpper(text); }
};

}  // namespace Framework
