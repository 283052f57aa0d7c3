/*
 * Replaces numbered placeholders in a format string with the text of the arguments. FormatArgs
 * scans the string and hands what stands between two braces to Fill, which splits it into index,
 * width and style and has numbers styled separately. An empty optional on the way back marks a bad
 * placeholder, which the scan then copies unchanged.
 */
#include "platform/base/text/format.h"

#include <fmt/core.h>

#include "platform/base/data/date_time.h"

namespace base {
namespace {

using Text = std::optional<std::string>;

// Bounds the index, the width and the count of digits, so that a short placeholder cannot ask for
// an enormous text.
constexpr uint32_t kWidest = 1000;

std::optional<uint32_t> Count(std::string_view digits) {
  const auto count = ParseNumber<uint32_t>(digits);
  return count && *count <= kWidest ? count : std::nullopt;
}

std::string GroupThousands(std::string text) {
  const size_t first = text.starts_with('-') ? 1 : 0;
  // Works from right to left, so that an insertion does not move the places still to come:
  // "-1234567" gets commas at 5 and then at 2, which gives "-1,234,567".
  for (size_t end = std::min(text.find('.'), text.size()); end > first + 3;) {
    text.insert(end -= 3, ",");
  }
  return text;
}

std::string ApplyPicture(double number, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  const size_t width = point - std::min(picture.find('0'), point);
  std::string text = fmt::format("{:#.{}f}", std::abs(number), fraction.size());
  // Zeros in the places after the picture's last "0" are optional: "0.0##" has 2 spare, so 1.5
  // goes from "1.500" to "1.5". Without a "0", npos + 1 wraps to 0 and the whole fraction is
  // spare.
  for (size_t spare = fraction.size() - (fraction.rfind('0') + 1); spare && text.back() == '0';) {
    text.pop_back();
    --spare;
  }
  if (text.back() == '.') text.pop_back();
  const size_t whole = std::min(text.find('.'), text.size());
  return (number < 0 ? "-" : "") + std::string(width - std::min(whole, width), '0') + text;
}

Text FormatNumber(const Value& value, std::string_view style) {
  if (style.find_first_not_of("0#.") == style.npos) return ApplyPicture(value.As<double>(), style);
  const bool hasCount = style.size() > 1;
  const auto count = hasCount ? Count(style.substr(1)) : 0;
  if (!count) return std::nullopt;
  const char letter = style[0];
  if (Contains("FfNn", {&letter, 1})) {
    const std::string text = fmt::format("{:.{}f}", value.As<double>(), hasCount ? *count : 2);
    return letter == 'N' || letter == 'n' ? GroupThousands(text) : text;
  }
  if (!value.Fits<int64_t>()) return std::nullopt;
  const auto whole = value.As<int64_t>();
  // The width includes the sign, so a negative number gets one more: -5 with D3 is "-005".
  if (letter == 'D' || letter == 'd') return fmt::format("{:0{}}", whole, *count + (whole < 0));
  // Cut to 32 bits, an Int32 of -1 gives eight hex digits and not sixteen.
  const uint64_t bits = value.Is(Kind::Int32) ? uint64_t{static_cast<uint32_t>(whole)} : whole;
  if (letter == 'X') return fmt::format("{:0{}X}", bits, *count);
  if (letter == 'x') return fmt::format("{:0{}x}", bits, *count);
  return std::nullopt;
}

// `placeholder` is what stands between the braces.
Text Fill(std::string_view placeholder, Args args) {
  const size_t colon = std::min(placeholder.find(':'), placeholder.size());
  // Limited to the colon, so that a comma within the style does not start an alignment. "2,-8:F2"
  // splits at 1 and 4.
  const size_t comma = std::min(placeholder.find(','), colon);
  const auto index = Count(placeholder.substr(0, comma));
  if (!index || *index >= args.size()) return std::nullopt;

  const Value& value = args[*index];
  const std::string_view style = placeholder.substr(std::min(colon + 1, placeholder.size()));
  Text text = value.ToString();
  if (!style.empty() && value.IsNumber()) text = FormatNumber(value, style);
  if (const auto* time = value.RecordIf<DateTime>(); time && !style.empty()) {
    text = time->Format(style);
  }
  if (!text || comma == colon) return text;

  const std::string_view alignment = placeholder.substr(comma + 1, colon - comma - 1);
  const bool left = alignment.starts_with('-');
  const auto width = Count(alignment.substr(left));
  if (!width) return std::nullopt;
  const std::string blanks(*width - std::min<size_t>(*width, text->size()), ' ');
  return left ? *text + blanks : blanks + *text;
}

}  // namespace

std::string FormatArgs(std::string_view format, Args args) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
      ++at;
    } else if (c == '{') {
      const size_t end = format.find_first_of("{}", at + 1);
      const bool closed = end != format.npos && format[end] == '}';
      if (const Text filled = closed ? Fill(format.substr(at + 1, end - at - 1), args) : Text()) {
        text += *filled;
        at = end;
        continue;
      }
    }
    // Reached by plain characters, by doubled braces, which add one, and by the "{" of a bad
    // placeholder, whose rest then follows character by character.
    text += c;
  }
  return text;
}

Value detail::WidenForText(float number) {
  return ParseNumber<double>(NumberText(number)).value_or(number);
}

}  // namespace base
