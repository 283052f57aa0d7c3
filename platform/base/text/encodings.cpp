/*
 * Turns bytes into printable text and back, and replaces or steps over malformed UTF-8. Both
 * Base64 directions share one helper around OpenSSL, and the decoder checks its input before it
 * gets there. Percent encoding builds on the hex functions. Decoding to code points repairs the
 * text first, while the two UTF-16 counters walk the raw bytes with a shared stepper and build no
 * text.
 */
#include "platform/base/text/encodings.h"

#include <algorithm>

#include <openssl/evp.h>
#include <utf8.h>

#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"

namespace base {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kBase64Alphabet.substr(0, 62);

// Runs one of OpenSSL's two block codecs, which write at most `room` bytes and a terminator.
std::string Transcode(int (*codec)(unsigned char*, const unsigned char*, int),
                      std::string_view input, size_t room) {
  std::string output(room + 1, '\0');
  const int size =
      codec(reinterpret_cast<unsigned char*>(output.data()),
            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  // The returned count leaves out the terminator. OpenSSL's decoder reports a fault as -1, which
  // would become a huge size here, so DecodeBase64 checks its text beforehand.
  output.resize(size);
  return output;
}

}  // namespace

std::string EncodeHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    text += "0123456789abcdef"[byte >> 4];
    text += "0123456789abcdef"[byte & 15];
  }
  return text;
}

bool IsHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::string EncodeBase64(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  return Transcode(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

Bytes DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // A foreign character is a fault if it comes before the padding. In "QQ==" the first one is at
  // 2, not below 4 - 2; in "Q=Q=" it is at 1, below 4 - 1. If there is none, npos is above any
  // size.
  if (digits.size() % 4 != 0 ||
      digits.find_first_not_of(kBase64Alphabet) < digits.size() - padding) {
    throw ArgumentError("the text is not valid Base64");
  }
  Bytes bytes = Transcode(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
  // OpenSSL decodes "=" as zero bits and counts them in: "QQ==" comes back as 3 bytes, of which 1
  // is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string EncodePercent(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char& c : text) {
    const std::string_view one(&c, 1);
    if (Contains(kLettersAndDigits, one) || Contains("-._~", one) || Contains(kept, one)) {
      encoded += c;
    } else {
      encoded += "%" + ToUpper(EncodeHex(one));
    }
  }
  return encoded;
}

Bytes DecodePercent(std::string_view text) {
  Bytes decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    // Can be shorter than two at the end of the text, hence the size check: IsHex accepts a single
    // digit.
    const std::string_view digits = text.substr(i + 1, 2);
    if (text[i] == '%' && digits.size() == 2 && IsHex(digits)) {
      decoded += static_cast<char>(std::stoi(std::string(digits), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string ToValidUtf8(std::string_view bytes) {
  // Most texts are ASCII, which is valid as it stands and much quicker to tell: the high bits of
  // all bytes together, in a loop without an early exit that takes many bytes at a time.
  unsigned char high = 0;
  for (const char c : bytes) high |= static_cast<unsigned char>(c);
  if (high < 0x80 || utf8::is_valid(bytes.begin(), bytes.end())) {
    return std::string(bytes);
  }
  // The extra character makes a sequence that the end cuts short an ordinary invalid one.
  const std::string padded = std::string(bytes) + ' ';
  std::string text;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(text));
  text.pop_back();
  return text;
}

std::u32string DecodeUtf8(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::u32string codePoints;
  // This converter checks nothing and could read past the end of a cut sequence, hence the repair
  // above.
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t c : codePoints) {
    // Surrogates and numbers beyond the last code point have no valid UTF-8 form, and the
    // unchecked append does not refuse them.
    const bool valid = c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
    utf8::unchecked::append(valid ? c : 0xfffd, std::back_inserter(text));
  }
  return text;
}

namespace {

// The bytes of the character that begins at `at`, and its UTF-16 units; 1 and 1 for a fault.
std::pair<size_t, size_t> NextCharacter(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the first byte tell the length: 0xC3 >> 5 is 6, so two bytes. A continuation
  // byte such as 0xA9 fits no case and gives 0.
  const size_t size = lead < 0x80           ? 1
                      : (lead >> 5) == 0x6  ? 2
                      : (lead >> 4) == 0xe  ? 3
                      : (lead >> 3) == 0x1e ? 4
                                            : 0;
  if (size <= 1 || at + size > text.size()) return {1, 1};
  for (size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) return {1, 1};
  }
  return {size, size == 4 ? 2 : 1};
}

}  // namespace

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const auto [bytes, count] = NextCharacter(text, at);
    at += bytes;
    units += count;
  }
  return units;
}

size_t Utf16PrefixBytes(std::string_view text, size_t units) {
  size_t at = 0;
  while (at < text.size()) {
    const auto [bytes, count] = NextCharacter(text, at);
    // A character of two units is not split: with 2 units, "a" and an emoji after it, 1 unit is
    // left for the emoji, so the result is 1 byte.
    if (count > units) break;
    units -= count;
    at += bytes;
  }
  return at;
}

}  // namespace base
