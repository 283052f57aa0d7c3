/*
 * Changes case, tests prefixes and suffixes, splits names into words, orders versions, reads and
 * builds url queries, and makes random identifiers. The functions keep no state between calls,
 * except that GetList and RestoreList share one pool of emptied lists. Texts come in as views and
 * go out as new strings, so no result points into the caller's text.
 */
#include "kq/text/text_util.h"

#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"

namespace kq {
namespace {

// Plain range tests without a locale: a byte outside ASCII is neither lower, upper nor digit.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

struct ListPool {
  std::vector<base::List> listCaches;
};

// Absent parts are -1, so that 1.0 comes before 1.0.0.
std::vector<int> ParseVersion(std::string_view text) {
  // "1.2" becomes {1, 2, -1, -1}; "1" and "1.2.3.4.5" throw.
  const auto parts = base::Split(text, '.');
  if (parts.size() < 2 || parts.size() > 4) {
    throw base::Error("not a version: \"" + std::string(text) + "\"");
  }
  std::vector<int> numbers(4, -1);
  for (size_t i = 0; i < parts.size(); ++i) {
    // all_of is true for an empty part, so "1..2" needs the separate test. Allowing digits only
    // also keeps out signs, so no given part can equal the -1 of an absent one.
    const bool digits = !parts[i].empty() && std::all_of(parts[i].begin(), parts[i].end(), IsDigit);
    const auto number = digits ? base::ParseNumber<int32_t>(parts[i]) : std::nullopt;
    if (!number) throw base::Error("not a version: \"" + std::string(text) + "\"");
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

std::string StringExtend::ToLowerENUS(std::string_view text) { return base::ToLower(text); }
std::string StringExtend::ToUpperENUS(std::string_view text) { return base::ToUpper(text); }

namespace Util {

std::string ToLowerENUS(std::string_view text) { return StringExtend::ToLowerENUS(text); }
std::string ToUpperENUS(std::string_view text) { return StringExtend::ToUpperENUS(text); }

bool StartsWith(std::string_view text, const std::vector<std::string>& tests) {
  const std::string lower = base::ToLower(text);
  // With no tests the answer is false; an empty test matches every text.
  return std::any_of(tests.begin(), tests.end(), [&](const std::string& test) {
    return lower.starts_with(base::ToLower(test));
  });
}

bool EndsWith(std::string_view text, const std::vector<std::string>& tests) {
  const std::string lower = base::ToLower(text);
  return std::any_of(tests.begin(), tests.end(),
                     [&](const std::string& test) { return lower.ends_with(base::ToLower(test)); });
}

std::string StrBeginUpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (!IsLower(c)) break;
    c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string StrBeginLowerCase(std::string_view text) {
  std::string result(text);
  if (result.empty() || !IsUpper(result[0])) return result;
  result[0] = Lower(result[0]);
  for (size_t i = 1; i < result.size() && IsUpper(result[i]); ++i) {
    // The look ahead reads a character that the loop has not changed yet. In "URLPath" it lowers R
    // and L, then stops at P because "a" follows.
    if (i + 1 < result.size() && IsLower(result[i + 1])) break;
    result[i] = Lower(result[i]);
  }
  return result;
}

std::string ToUnderscoreCase(std::string_view text) {
  std::vector<std::string_view> words;
  // Cuts the text into runs of digits, capitals or lower-case letters. The words are views into
  // the text, and every branch moves `at` forward, so the loop ends.
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    if (IsDigit(text[at])) {
      while (at < text.size() && IsDigit(text[at])) ++at;
    } else if (IsUpper(text[at])) {
      while (at < text.size() && IsUpper(text[at])) ++at;
      // In "myHTTPServer" the capital run is "HTTPS": "HTTP" is stored first, then "Server" from
      // its last capital. A run of one capital, as in "Server", has nothing to store before the
      // word.
      if (at < text.size() && IsLower(text[at])) {
        // The last capital begins the lower-case word after it.
        if (at - begin > 1) words.push_back(text.substr(begin, at - 1 - begin));
        const size_t word = at - 1;
        while (at < text.size() && IsLower(text[at])) ++at;
        words.push_back(text.substr(word, at - word));
        continue;
      }
    } else if (IsLower(text[at])) {
      while (at < text.size() && IsLower(text[at])) ++at;
    } else {
      ++at;
      continue;
    }
    words.push_back(text.substr(begin, at - begin));
  }
  std::string result;
  for (std::string_view word : words) {
    if (!result.empty()) result += '_';
    for (char c : word) result += Lower(c);
  }
  return result;
}

int CompareVersion(std::string_view a, std::string_view b) {
  const auto left = ParseVersion(a);
  const auto right = ParseVersion(b);
  // Both lists hold four numbers and compare from the left, so 1.10 comes after 1.9.
  return left < right ? -1 : left == right ? 0 : 1;
}

// Without a "?" find gives npos, and substr then takes the whole url.
std::string GetUrlRaw(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

std::optional<std::string> GetUrlParam(std::string_view url, std::string_view key) {
  size_t at = url.find('?');
  if (at == url.npos) return std::nullopt;
  // A parameter begins right after "?" or "&": "id" must not be found inside "uid".
  while (at != url.npos) {
    // `at` stands on a "?" or "&", so at + 1 is at most the url's size and substr cannot throw,
    // even when that character is the last.
    const std::string_view rest = url.substr(at + 1);
    // starts_with goes first because substr throws when the key is longer than the rest. The "="
    // keeps "id" from matching "idx=1"; a bare "id" does not count either.
    if (rest.starts_with(key) && rest.substr(key.size()).starts_with('=')) {
      const std::string_view value = rest.substr(key.size() + 1);
      // "u?id=7&x=1" gives "7", and "u?id=" gives an empty text, which differs from nothing.
      return std::string(value.substr(0, value.find('&')));
    }
    at = url.find('&', at + 1);
  }
  return std::nullopt;
}

std::string ToUrlParamStr(base::Args namesAndValues) {
  std::string result;
  // Written as i + 1 < size because size - 1 would wrap around for an empty list.
  for (size_t i = 0; i + 1 < namesAndValues.size(); i += 2) {
    if (!result.empty()) result += '&';
    result += namesAndValues[i].ToString() + "=" + namesAndValues[i + 1].ToString();
  }
  return result;
}

base::List GetList() {
  auto& pool = base::Global<ListPool>().listCaches;
  if (pool.empty()) return {};
  base::List list = std::move(pool.back());
  pool.pop_back();
  return list;
}

void RestoreList(base::List list) {
  // Cleared before it is stored, since GetList hands out pooled lists without clearing them.
  list.clear();
  base::Global<ListPool>().listCaches.push_back(std::move(list));
}

base::List MergeObjects(const std::vector<std::optional<base::List>>& lists) {
  base::List merged;
  for (const auto& list : lists) {
    if (list) merged.insert(merged.end(), list->begin(), list->end());
  }
  return merged;
}

std::string NewUUID() {
  static constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string id;
  // One round may lose bytes to the limit, so rounds repeat until 32 characters are there; the
  // size test inside drops the surplus of the last round.
  while (id.size() < UUIDLength) {
    // Bytes from 248 up are dropped, so that every character is equally likely.
    for (unsigned char byte : base::SecureRandomBytes(UUIDLength)) {
      // 4 * 62 = 248, so each character has exactly four byte values: 247 gives index 61, "z", and
      // 62 wraps to "0".
      if (byte < 4 * kAlphabet.size() && id.size() < UUIDLength) id += kAlphabet[byte % 62];
    }
  }
  return id;
}

// The cast comes before the division to keep the fraction: 1500 microseconds give 1.5.
double Timestamp() { return static_cast<double>(base::Clock::UtcNow().UnixMicroseconds()) / 1000; }

}  // namespace Util
}  // namespace kq
