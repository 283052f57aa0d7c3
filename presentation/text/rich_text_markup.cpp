#include "presentation/text/rich_text_markup.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/text/text_generator.h"

namespace Framework::RichTextMarkup {
namespace {

struct Kind {
  RichTextType type;
  std::string_view open;   // "<image " or "<text"
  std::string_view close;  // "/>" or "</text>"
  bool hasInner;           // an opening tag ending at ">", attributes between, then the inner text
};

constexpr Kind kKinds[] = {
    {RichTextType::Image, "<image ", "/>", false},
    {RichTextType::Prefab, "<prefab ", "/>", false},
    {RichTextType::Text, "<text", "</text>", true},
    {RichTextType::HyperLink, "<link", "</link>", true},
};

// Every tag of one kind, front to back, each search starting after the last tag found. Once a
// closing is missing, no later tag can have one either.
void FindKind(std::string_view text, const Kind& kind, std::vector<Tag>& tags) {
  size_t from = 0;
  while (true) {
    const size_t start = text.find(kind.open, from);
    if (start == std::string_view::npos) return;
    size_t body = start + kind.open.size();
    if (kind.hasInner) {
      // At least one character of attributes, then the first ">".
      const size_t gt = text.find('>', body);
      if (gt == std::string_view::npos) return;
      if (gt == body) {
        from = start + 1;
        continue;
      }
      body = gt + 1;
      const size_t close = text.find(kind.close, body);
      if (close == std::string_view::npos) return;
      const size_t end = close + kind.close.size();
      tags.push_back({kind.type, start, end, text.substr(start, end - start),
                      text.substr(body, close - body)});
      from = end;
    } else {
      // At least one character of attributes before the "/>".
      if (body + 1 > text.size()) return;
      const size_t close = text.find(kind.close, body + 1);
      if (close == std::string_view::npos) return;
      const size_t end = close + kind.close.size();
      tags.push_back({kind.type, start, end, text.substr(start, end - start), {}});
      from = end;
    }
  }
}

// The length of the white-space character at `at` of valid UTF-8, 0 when there is none.
size_t SpaceAt(std::string_view text, size_t at) {
  auto it = text.begin() + ptrdiff_t(at);
  const char32_t ch = utf8::unchecked::next(it);
  return engine::IsLayoutSpace(ch) ? size_t(it - (text.begin() + ptrdiff_t(at))) : 0;
}

}  // namespace

std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> found;
  for (const Kind& kind : kKinds) FindKind(text, kind, found);
  // No two tags start at one place: the kinds begin differently.
  std::sort(found.begin(), found.end(),
            [](const Tag& a, const Tag& b) { return a.start < b.start; });
  std::vector<Tag> tags;
  size_t reached = 0;
  for (const Tag& tag : found) {
    if (tag.start < reached) continue;
    tags.push_back(tag);
    reached = tag.end;
  }
  return tags;
}

std::optional<std::string> ReadAttribute(std::string_view tag, std::string_view key) {
  std::string pattern(key);
  pattern += '=';
  const size_t at = tag.find(pattern);
  if (at == std::string_view::npos) return std::nullopt;
  const size_t value = at + pattern.size();
  // The text is valid UTF-8 here, and a character never starts inside another's bytes.
  for (size_t i = value; i < tag.size();) {
    if (SpaceAt(tag, i) > 0) {
      if (i == value) return std::nullopt;
      return std::string(tag.substr(value, i - value));
    }
    auto it = tag.begin() + ptrdiff_t(i);
    utf8::unchecked::next(it);
    i = size_t(it - tag.begin());
  }
  return std::nullopt;
}

std::optional<float> ReadFloat(std::string_view value) {
  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

std::optional<int> ReadInt(std::string_view value) {
  if (value.starts_with('+')) value.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return number;
}

std::string WriteFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

GlyphCounter::GlyphCounter() {
  for (const char* name : {"material", "i", "b", "color", "size"}) {
    _stages.push_back({.name = std::u32string(name, name + std::char_traits<char>::length(name))});
  }
  _stages.push_back({.name = U"quad", .keepsOne = true});
}

void GlyphCounter::Stage::Take(char32_t ch, std::u32string& out) {
  if (open && matched < name.size()) {
    // Closing tags come with any number of slashes; a quad has none.
    if (matched == 0 && ch == U'/' && !keepsOne) {
      ++slashes, ++length;
      return;
    }
    if (ch == name[matched]) {
      ++matched, ++length;
      return;
    }
    // Not this tag: what was held goes on as text, and this character is read afresh.
    out += U'<';
    out.append(slashes, U'/');
    out.append(name, 0, matched);
    open = false;
  }
  if (!open) {
    if (ch == U'<') {
      open = true;
      slashes = matched = 0;
      length = 1;
    } else {
      out += ch;
    }
    return;
  }
  // The name is complete: everything up to the first ">" belongs to the tag.
  ++length;
  if (ch == U'>') {
    open = false;
    if (keepsOne) out += U'\uFFFC';
  }
}

void GlyphCounter::Append(std::string_view utf8) {
  std::string valid;
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
  for (auto it = valid.begin(); it != valid.end();) {
    const char32_t ch = utf8::unchecked::next(it);
    if (engine::IsLayoutSpace(ch)) continue;
    _carry.assign(1, ch);
    for (Stage& stage : _stages) {
      _next.clear();
      for (char32_t c : _carry) stage.Take(c, _next);
      std::swap(_carry, _next);
      if (_carry.empty()) break;
    }
    _passed += int(_carry.size());
  }
}

int GlyphCounter::Count() const {
  // What a stage still holds can hold no ">", so no later stage can take it as a tag.
  int count = _passed;
  for (const Stage& stage : _stages) {
    if (stage.open) count += int(stage.length);
  }
  return count;
}

int CountGlyphs(std::string_view utf8) {
  GlyphCounter counter;
  counter.Append(utf8);
  return counter.Count();
}

}  // namespace Framework::RichTextMarkup
