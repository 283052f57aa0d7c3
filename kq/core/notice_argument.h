// How a notice's argument reaches a handler's parameter. Dispatch is late-bound: a number of
// another type is converted only when that widens it without changing its sign, so a 32-bit integer
// reaches a 64-bit or floating-point parameter, but a signed integer never reaches an unsigned one.
// A script's number is a double, and reaches an integer or enum parameter when it is whole and
// fits.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>

#include "platform/base/types/value.h"

namespace kq::detail {

[[noreturn]] void ThrowCount(const std::string& owner, const std::string& method, size_t wanted,
                             size_t given);
[[noreturn]] void ThrowArgument(const std::string& method, size_t index,
                                const base::TypeInfo& wanted, const base::Value& given);
[[noreturn]] void ThrowUndescribed(const std::type_info& type);

template <class T>
bool IntegerFits(const base::Value& value) {
  using base::Kind;
  using Limits = std::numeric_limits<T>;
  switch (value.GetKind()) {
    case Kind::Double: {
      const double number = value.As<double>();
      return number == std::floor(number) && number >= static_cast<double>(Limits::min()) &&
             number <= static_cast<double>(Limits::max());
    }
    case Kind::Int32:
      return Limits::is_signed && sizeof(T) >= 4;
    case Kind::Int64:
      return Limits::is_signed && sizeof(T) >= 8;
    case Kind::UInt32:
      return Limits::is_signed ? sizeof(T) > 4 : sizeof(T) >= 4;
    case Kind::UInt64:
      return !Limits::is_signed && sizeof(T) >= 8;
    default:
      return false;
  }
}

}  // namespace kq::detail

namespace kq {

// `name` gives the handler's name for the error text, only when it is needed.
template <class P, class Name>
decltype(auto) NoticeArgument(const base::Value& value, const Name& name, size_t index) {
  using T = std::remove_cvref_t<P>;
  using Converter = base::Converter<T>;
  bool fits;
  if constexpr (std::is_same_v<T, base::Value>) {
    return (value);
  } else {
    if constexpr (std::is_same_v<T, bool>) {
      fits = value.Is(base::Kind::Bool);
    } else if constexpr (std::is_enum_v<T>) {
      fits = detail::IntegerFits<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
      fits = detail::IntegerFits<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      fits = value.IsNumber();
    } else {
      fits = Converter::kInfo.Match(value) != base::TypeInfo::Fit::No;
    }
    if (!fits) detail::ThrowArgument(name(), index, Converter::kInfo, value);
    return Converter::From(value);
  }
}

}  // namespace kq
