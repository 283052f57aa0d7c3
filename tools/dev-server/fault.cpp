/*
 * Builds a Fault from the words of an order. The text form only splits at commas and equals signs
 * into a map, then hands the map to the other form, which converts each value by its key. Either
 * form throws on bad input, so a caller never gets a half-filled Fault.
 */
#include "tools/dev-server/fault.h"

#include <charconv>
#include <stdexcept>

namespace devserver {
namespace {

// from_chars stops at the first character it cannot use, so comparing its end with the end of the
// text refuses "5s" and "1 ". A negative number is refused too, except the exact text "-1" for
// "times".
template <class T>
T Number(const std::string& key, const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    if (!(key == "times" && text == "-1")) {
      throw std::invalid_argument("fault " + key + ": not a number: \"" + text + "\"");
    }
    return static_cast<T>(-1);
  }
  return value;
}

}  // namespace

Fault ParseFault(const std::map<std::string, std::string>& words) {
  Fault fault;
  for (const auto& [key, text] : words) {
    if (key == "status") {
      fault.status = Number<int>(key, text);
    } else if (key == "delay") {
      fault.delay = Number<double>(key, text);
    } else if (key == "stall") {
      fault.stall = Number<size_t>(key, text);
    } else if (key == "stall-seconds") {
      fault.stallSeconds = Number<double>(key, text);
      // A stall time without a byte count holds the answer before its first body byte. The map is
      // sorted, so "stall" has been read before "stall-seconds" and value_or keeps its count.
      fault.stall = fault.stall.value_or(0);
    } else if (key == "cut") {
      fault.cut = Number<size_t>(key, text);
    } else if (key == "change") {
      fault.change = Number<size_t>(key, text);
    } else if (key == "times") {
      fault.times = Number<int>(key, text);
    } else {
      throw std::invalid_argument("fault: unknown key \"" + key + "\"");
    }
  }
  return fault;
}

Fault ParseFault(const std::string& text) {
  std::map<std::string, std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
      throw std::invalid_argument("fault: expected KEY=VALUE: " + word);
    // A repeated key keeps its last value: "times=1,times=2" gives 2.
    words[word.substr(0, equals)] = word.substr(equals + 1);
    start = end + 1;
  }
  return ParseFault(words);
}

}  // namespace devserver
