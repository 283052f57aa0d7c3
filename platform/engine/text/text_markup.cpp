/*
 * Splits a UTF-8 text into the characters to lay out, each with the style, colour, size and
 * material in force at its place. ReadMarkup walks the code points, and at each "<" with a ">"
 * after it tries the content first as a quad, then as a tag that changes the State. What neither
 * accepts stays in the text as typed, so a value that can't be read shows its tag instead of
 * failing. Each character keeps its index in the source text, tags counted, by which the layout
 * finds its way back.
 */
#include "platform/engine/text/text_markup.h"

#include <utf8.h>

#include <charconv>
#include <cmath>
#include <map>

namespace engine {
namespace {

// Takes #RRGGBB, #RRGGBBAA or one of the names below, in lower case, with or without quotes.
// Anything else gives nothing.
std::optional<Color32> ReadColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value[0] == '#' && (value.size() == 7 || value.size() == 9)) {
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    // Reads two digits per channel: in "#ff8000", i = 0, 2 and 4 read ff, 80 and 00, giving 255,
    // 128 and 0.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
      auto [end, error] =
          std::from_chars(value.data() + 1 + i, value.data() + 3 + i, channels[i / 2], 16);
      // The end is checked too, since "1g" would otherwise pass as 1.
      if (error != std::errc() || end != value.data() + 3 + i) return std::nullopt;
    }
    return Color32{uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2]),
                   uint8_t(channels[3])};
  }
  static const std::map<std::string_view, Color32> named = {
      {"black", {0, 0, 0, 255}},          {"white", {255, 255, 255, 255}},
      {"red", {255, 0, 0, 255}},          {"green", {0, 128, 0, 255}},
      {"lime", {0, 255, 0, 255}},         {"blue", {0, 0, 255, 255}},
      {"yellow", {255, 255, 0, 255}},     {"cyan", {0, 255, 255, 255}},
      {"aqua", {0, 255, 255, 255}},       {"magenta", {255, 0, 255, 255}},
      {"fuchsia", {255, 0, 255, 255}},    {"grey", {128, 128, 128, 255}},
      {"gray", {128, 128, 128, 255}},     {"orange", {255, 165, 0, 255}},
      {"purple", {128, 0, 128, 255}},     {"brown", {165, 42, 42, 255}},
      {"silver", {192, 192, 192, 255}},   {"navy", {0, 0, 128, 255}},
      {"teal", {0, 128, 128, 255}},       {"olive", {128, 128, 0, 255}},
      {"maroon", {128, 0, 0, 255}},       {"darkblue", {0, 0, 160, 255}},
      {"lightblue", {173, 216, 230, 255}}};
  auto it = named.find(value);
  return it == named.end() ? std::nullopt : std::optional(it->second);
}

std::optional<float> ReadNumber(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  float number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole value must be a number: "12px" and an empty value give nothing.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // "inf" and "nan" read as numbers, but no size or width is either.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

// The tag's name and the text after its '='; the value is empty when there is none.
struct Tag {
  // Both are views into the tag's text and hold only as long as it does.
  std::string_view name, value;
};

Tag Split(std::string_view body) {
  const size_t equals = body.find('=');
  if (equals == std::string_view::npos) return {body, {}};
  return {body.substr(0, equals), body.substr(equals + 1)};
}

// <quad width=32 height=20 /> in any order, spaces between; false when it is malformed.
bool ReadQuad(std::string_view body, MarkedCharacter& quad) {
  if (!body.starts_with("quad ") || !body.ends_with("/")) return false;
  // Cuts the five characters of "quad " and the closing slash. The two tests above ensure at least
  // six characters, so the length can't wrap around.
  body = body.substr(5, body.size() - 6);
  std::optional<float> width, height;
  while (!body.empty()) {
    const size_t start = body.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    body = body.substr(start);
    const size_t end = std::min(body.find(' '), body.size());
    auto [name, value] = Split(body.substr(0, end));
    body = body.substr(end);
    const auto number = ReadNumber(value);
    // Every attribute needs a number of zero or more, even one whose name is unknown and otherwise
    // ignored.
    if (!number || *number < 0) return false;
    if (name == "width")
      width = number;
    else if (name == "height" || name == "size")
      height = number;
  }
  // A height, or a size, is required; the width defaults to it, so "size=20" gives 20 by 20. The
  // quad is written only from here on, so a failed read leaves it unchanged.
  if (!height) return false;
  quad.quad = true;
  quad.quadHeight = *height;
  quad.quadWidth = width ? *width : *height;
  return true;
}

// The tags open at this point. Bold and italic are counted and the others stacked, so nested tags
// work: in "<b><b>x</b>y" the y is still bold.
struct State {
  int bold = 0, italic = 0;
  std::vector<Color32> colors;
  std::vector<int> sizes, materials;

  // Applies the tag; false when it is no tag of ours and stays as text.
  bool Apply(std::string_view body) {
    if (body == "b") return ++bold, true;
    if (body == "i") return ++italic, true;
    // Stops at zero, so that a stray closing tag doesn't cancel a later opening one.
    if (body == "/b") return bold = std::max(bold - 1, 0), true;
    if (body == "/i") return italic = std::max(italic - 1, 0), true;
    if (body == "/color") return Pop(colors);
    if (body == "/size") return Pop(sizes);
    if (body == "/material") return Pop(materials);
    auto [name, value] = Split(body);
    if (name == "color") {
      const auto color = ReadColor(value);
      if (color) colors.push_back(*color);
      return bool(color);
    }
    if (name == "size" || name == "material") {
      // Texts may come from players: a value no int holds is no tag.
      const auto number = ReadNumber(value);
      // Converting a float outside int's range is undefined, hence the limit of 2 to the 31st.
      // Fractions are cut off: 12.9 becomes 12.
      if (!number || *number < 0 || *number >= 2147483648.f) return false;
      (name == "size" ? sizes : materials).push_back(int(*number));
      return true;
    }
    return false;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing open is still accepted, so it vanishes from the text.
    if (!stack.empty()) stack.pop_back();
    return true;
  }
  FontStyle Style(FontStyle base) const {
    // Tags only add to the base style: an italic base with a bold tag gives 2 | 1 = 3,
    // BoldAndItalic.
    const int flags = int(base) | (bold ? 1 : 0) | (italic ? 2 : 0);
    return FontStyle(flags);
  }
};

}  // namespace

MarkedText ReadMarkup(const std::string& text, bool richText, FontStyle style) {
  std::string valid;
  // Must come before the conversion, which throws on invalid UTF-8.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string points;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(points));
  MarkedText result{.codePoints = int(points.size())};
  State state;
  for (size_t i = 0; i < points.size(); ++i) {
    if (richText && points[i] == U'<') {
      // In "a < b <b>" the first "<" reaches to the ">" but holds no tag, so just that one
      // character is kept as text. The scan then goes on behind it and still finds the <b>.
      const size_t close = points.find(U'>', i);
      if (close != std::u32string::npos) {
        std::string body;
        utf8::utf32to8(points.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       points.begin() + static_cast<std::ptrdiff_t>(close),
                       std::back_inserter(body));
        MarkedCharacter quad{.ch = U' ', .source = int(i), .style = state.Style(style)};
        if (ReadQuad(body, quad)) {
          if (!state.colors.empty()) quad.color = state.colors.back();
          result.characters.push_back(quad);
          i = close;
          continue;
        }
        if (state.Apply(body)) {
          // The loop's own step then passes the ">".
          i = close;
          continue;
        }
      }
    }
    MarkedCharacter ch{.ch = points[i], .source = int(i), .style = state.Style(style)};
    if (!state.colors.empty()) ch.color = state.colors.back();
    if (!state.sizes.empty()) ch.size = state.sizes.back();
    if (!state.materials.empty()) ch.material = state.materials.back();
    result.characters.push_back(ch);
  }
  return result;
}

}  // namespace engine
