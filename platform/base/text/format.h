// The one formatter: "{0}", "{1:D3}", "{2,-8:F2}", "{3:HH:mm}".
//
// After the colon a number takes D, X, x, F or N with a count of digits, or a picture such as
// "0.00" or "#.##"; a DateTime takes its own patterns. "{{" and "}}" are single braces. Booleans
// read "True" and "False", null is empty, and a bad placeholder is left as it stands.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/text/strings.h"
#include "platform/base/types/value.h"

namespace base {

std::string FormatArgs(std::string_view format, Args args);

namespace detail {

// Widening 0.1f directly would print as 0.10000000149011612.
Value WidenForText(float number);

template <class T>
Value FormatArgument(const T& argument) {
  if constexpr (std::is_same_v<T, float>) {
    return WidenForText(argument);
  } else {
    return Value(argument);
  }
}

}  // namespace detail

template <class... Ts>
std::string Format(std::string_view format, const Ts&... arguments) {
  const Value values[] = {detail::FormatArgument(arguments)..., Value()};
  return FormatArgs(format, {values, sizeof...(Ts)});
}

}  // namespace base
