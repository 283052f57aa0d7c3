// Everyday operations on UTF-8 text. None depends on the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Keeps empty parts: there is always one more part than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);  // ASCII white space

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

// Unicode's simple case mapping. Bytes that are not UTF-8 stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text, apart from white space around it, must be a decimal number that fits.
// For int32_t, uint32_t, int64_t, uint64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

// The shortest text that reads back as the same number: "0.1", "3", "1E+21", "NaN", "Infinity".
std::string NumberText(double number);
std::string NumberText(float number);

}  // namespace base
