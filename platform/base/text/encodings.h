// Bytes as text, and text as code points.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"

namespace base {

std::string EncodeHex(std::string_view bytes);  // lower case
bool IsHex(std::string_view text);              // at least one digit and nothing else

// The standard alphabet with padding. Decoding skips white space and throws on any other fault.
std::string EncodeBase64(std::string_view bytes);
Bytes DecodeBase64(std::string_view text);

// Everything but letters, digits, "-._~" and the characters of `kept` becomes %XX.
std::string EncodePercent(std::string_view text, std::string_view kept = "");
// Each %XX becomes its byte; a "%" without two hex digits after it stays as it is.
Bytes DecodePercent(std::string_view text);

// What is not valid becomes U+FFFD, in all three.
std::string ToValidUtf8(std::string_view bytes);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// Lengths as a UTF-16 text would have them: a character beyond U+FFFF counts two units, any other
// one, and each byte that is not valid UTF-8, one.
size_t Utf16Length(std::string_view text);
// The bytes of the longest start of `text` that holds at most `units` UTF-16 units and ends
// between characters.
size_t Utf16PrefixBytes(std::string_view text, size_t units);

}  // namespace base
