// Small text, url and list functions that the library and the display library share: urls of
// requests, case rules for bundle names, version order, pooled argument lists and identifiers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types/value.h"

namespace kq {

// Case conversions whose result never depends on the device's language.
struct StringExtend {
  static std::string ToLowerENUS(std::string_view text);
  static std::string ToUpperENUS(std::string_view text);
};

namespace Util {

inline constexpr int UUIDLength = 32;

std::string ToLowerENUS(std::string_view text);
std::string ToUpperENUS(std::string_view text);
// Whether the text starts (ends) with any of the tests, whatever their case.
bool StartsWith(std::string_view text, const std::vector<std::string>& tests);
bool EndsWith(std::string_view text, const std::vector<std::string>& tests);
// "abcDef" -> "ABCDef": only the leading run of ASCII lower-case letters.
std::string StrBeginUpperCase(std::string_view text);
// "URLPath" -> "urlPath", "URL" -> "url": a capital before a lower-case letter begins a word.
std::string StrBeginLowerCase(std::string_view text);
// "myHTTPServer" -> "my_http_server", "getURL2" -> "get_url_2"; other characters only separate.
std::string ToUnderscoreCase(std::string_view text);
// Versions of two to four dotted numbers; a missing part counts below 0. Bad text throws.
int CompareVersion(std::string_view a, std::string_view b);

// The url up to its first "?".
std::string GetUrlRaw(std::string_view url);
// The undecoded value of `key` in the query; nothing when the url has no such parameter.
std::optional<std::string> GetUrlParam(std::string_view url, std::string_view key);
// name=value pairs joined by "&", unescaped; an odd last element is ignored.
std::string ToUrlParamStr(base::Args namesAndValues);

// An empty list that keeps the room of one given back earlier.
base::List GetList();
void RestoreList(base::List list);
// The elements of every inner list that is not null, in order.
base::List MergeObjects(const std::vector<std::optional<base::List>>& lists);

// 32 digits and ASCII letters from the system's random source.
std::string NewUUID();
// Milliseconds since 1970 UTC from the device clock, with fractions.
double Timestamp();

}  // namespace Util
}  // namespace kq
