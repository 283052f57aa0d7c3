#include "kq/text/json_reader.h"

#include <charconv>
#include <cstdint>

namespace kq::Util {
namespace {

using base::Value;

// Deeper documents are refused, so that downloaded text cannot exhaust the stack.
constexpr int kMaxDepth = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character that a backslash and this letter stand for, or -1.
int Escaped(char letter) {
  switch (letter) {
    case '\\':
      return '\\';
    case '/':
      return '/';
    case '"':
      return '"';
    case 'f':
      return 12;
    case 't':
      return 9;
    case 'n':
      return 10;
    case 'r':
      return 13;
    default:
      return -1;
  }
}

void AppendUtf8(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Each step leaves `_at` after what it read, or answers false; a false ends the whole reading.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : _text(text) {}

  bool ReadValue(Value& value) {
    SkipSpace();
    if (_at >= _text.size()) return false;
    const char c = _text[_at];
    if (c == '"') {
      std::string text;
      if (!ReadText(text)) return false;
      value = Value(text);
      return true;
    }
    if (c == '-' || IsDigit(c)) return ReadNumber(value);
    if (Take("true")) return value = Value(true), true;
    if (Take("false")) return value = Value(false), true;
    if (Take("null")) return value = Value(), true;
    if (c == '[') return ReadList(value);
    if (c == '{') return ReadMap(value);
    return false;
  }

 private:
  // Only these three: a tab is no white space here.
  void SkipSpace() {
    while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r')) {
      ++_at;
    }
  }
  void SkipSpaceAndCommas() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == ',')) {
      ++_at;
    }
  }

  bool Take(std::string_view word) {
    if (_text.substr(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
  }

  bool ReadText(std::string& text) {
    const size_t begin = _at + 1;
    size_t at = begin;
    bool escapes = false;
    while (at < _text.size() && _text[at] != '"') {
      if (_text[at] == '\\') {
        escapes = true;
        const bool unit = at + 1 < _text.size() && (_text[at + 1] == 'u' || _text[at + 1] == 'U');
        at += unit ? 6 : 2;
      } else {
        ++at;
      }
    }
    if (at >= _text.size()) return false;
    _at = at + 1;
    const std::string_view inner = _text.substr(begin, at - begin);
    if (!escapes) {
      text = inner;
      return true;
    }
    return Decode(inner, text);
  }

  // Escapes of UTF-16 code units: a pair of surrogates makes one character, a lone one U+FFFD.
  static bool Decode(std::string_view inner, std::string& text) {
    text.reserve(inner.size());
    uint32_t pendingHigh = 0;
    const auto flushHigh = [&] {
      if (pendingHigh) AppendUtf8(text, 0xFFFD);
      pendingHigh = 0;
    };
    for (size_t at = 0; at < inner.size();) {
      if (inner[at] != '\\') {
        flushHigh();
        text += inner[at++];
        continue;
      }
      const char letter = inner[at + 1];
      if (letter == 'u' || letter == 'U') {
        uint32_t unit = 0;
        for (size_t i = at + 2; i < at + 6; ++i) {
          const int digit = HexDigit(inner[i]);
          if (digit < 0) return false;
          unit = unit << 4 | static_cast<uint32_t>(digit);
        }
        at += 6;
        if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHigh) {
          AppendUtf8(text, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
          pendingHigh = 0;
        } else {
          flushHigh();
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            pendingHigh = unit;
          } else {
            AppendUtf8(text, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
          }
        }
        continue;
      }
      flushHigh();
      // Any other escaped character is dropped together with its backslash.
      if (const int c = Escaped(letter); c >= 0) text += static_cast<char>(c);
      at += 2;
    }
    flushHigh();
    return true;
  }

  // Digits with at most one point; no exponent. Ten digits make an Int32 only when it fits.
  bool ReadNumber(Value& value) {
    const size_t begin = _at;
    const size_t digits = begin + (_text[begin] == '-' ? 1 : 0);
    size_t at = digits;
    size_t point = std::string_view::npos;
    while (at < _text.size()) {
      if (IsDigit(_text[at])) {
        ++at;
      } else if (_text[at] == '.' && point == std::string_view::npos) {
        point = at++;
      } else {
        break;
      }
    }
    const char* first = _text.data() + begin;
    const char* last = _text.data() + at;
    if (point != std::string_view::npos) {
      if (point == digits || point + 1 == at) return false;
      if (_text[digits] == '0' && point != digits + 1) return false;
      double number = 0;
      const auto [end, error] = std::from_chars(first, last, number);
      if (error != std::errc() || end != last) return false;
      value = Value(number);
    } else {
      const size_t count = at - digits;
      if (count == 0 || (_text[digits] == '0' && count > 1)) return false;
      int64_t number = 0;
      const auto [end, error] = std::from_chars(first, last, number);
      if (error != std::errc() || end != last) return false;
      if (count <= 10 && number >= INT32_MIN && number <= INT32_MAX) {
        value = Value(static_cast<int32_t>(number));
      } else {
        value = Value(number);
      }
    }
    _at = at;
    return true;
  }

  bool ReadList(Value& value) {
    if (++_depth > kMaxDepth) return false;
    ++_at;
    base::List list;
    for (;;) {
      SkipSpaceAndCommas();
      if (_at >= _text.size()) return false;
      if (_text[_at] == ']') break;
      if (!ReadValue(list.emplace_back())) return false;
    }
    ++_at;
    --_depth;
    value = base::ValueAccess::OfList(std::move(list));
    return true;
  }

  // A key stays current after its value, so a second ":" gives it a new value.
  bool ReadMap(Value& value) {
    if (++_depth > kMaxDepth) return false;
    ++_at;
    base::Map map;
    std::optional<std::string> key;
    bool valueNext = false;
    for (;;) {
      SkipSpaceAndCommas();
      if (_at >= _text.size()) return false;
      const char c = _text[_at];
      if (c == '}') break;
      if (c == ':') {
        if (!key) return false;
        valueNext = true;
        ++_at;
      } else if (!valueNext) {
        if (c != '"') return false;
        if (!ReadText(key.emplace())) return false;
      } else {
        Value element;
        if (!ReadValue(element)) return false;
        // A value comes only after a key and its colon.
        map[*key] = std::move(element);  // NOLINT(bugprone-unchecked-optional-access)
        valueNext = false;
      }
    }
    ++_at;
    --_depth;
    value = base::ValueAccess::OfMap(std::move(map));
    return true;
  }

  std::string_view _text;
  size_t _at = 0;
  int _depth = 0;
};

}  // namespace

base::Value StringToJSON(std::string_view text) {
  Value value;
  if (!JsonReader(text).ReadValue(value)) return {};
  if (value.Is(base::Kind::Int32) || value.Is(base::Kind::Int64)) return value.As<double>();
  return value;
}

}  // namespace kq::Util
