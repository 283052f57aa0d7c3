/*
 * Implements text helpers that return new values and leave their input untouched. Case mapping
 * steps through UTF-8 one code point at a time, and comparison without case is built on it.
 * Numbers are read with from_chars and written with fmt, neither of which asks the process locale
 * here.
 */
#include "platform/base/text/strings.h"

#include <fmt/core.h>
#include <utf8.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace base {
namespace {

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  // Made once and kept for later calls. Passing it to `map` keeps the process locale out of the
  // mapping.
  static const locale_t unicode = [] {
    locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::string mapped;
  mapped.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    // Maps the run before the first invalid sequence with the unchecked functions, then copies one
    // byte as it is and looks again after it.
    const auto invalid = utf8::find_invalid(next, text.end());
    while (next != invalid) {
      utf8::unchecked::append(map(utf8::unchecked::next(next), unicode),
                              std::back_inserter(mapped));
    }
    if (next != text.end()) mapped += *next++;
  }
  return mapped;
}

template <class Real>
std::string ShortestText(Real number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return ReplaceAll(fmt::format("{}", number), "e", "E");
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses, so that a later part equal to the first still gets its separator.
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 again and again, so it leaves the text as it is.
  // Replacements are not searched again: "a" to "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }
std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // from_chars takes no plus sign. "+-5" keeps its plus and so is refused, not read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number);
  // The first test catches empty and overflowing text, the second a rest such as "px" in "12px".
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

// The template's body is not in the header, so a type without a line here would not link.
template std::optional<int32_t> ParseNumber(std::string_view);
template std::optional<uint32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string NumberText(double number) { return ShortestText(number); }
std::string NumberText(float number) { return ShortestText(number); }

}  // namespace base
