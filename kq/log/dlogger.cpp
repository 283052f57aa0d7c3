/*
 * Formats a log entry as a line of level tag, UTC time and filled-in content. ToString does the
 * work unless a handler is installed, which then produces the whole line itself.
 */
#include "kq/log/dlogger.h"

#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"

namespace kq {
namespace {

// Starts out empty, which means the built-in format.
struct Hooks {
  std::function<std::string(const DLogger&)> toString;
};

// "{", one or more digits, "}".
size_t PlaceholderLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // The length includes both braces: "{12}" gives 4, while "{}" and an unclosed "{1" give 0 and
  // stay plain text.
  return end > at + 1 && end < text.size() && text[end] == '}' ? end + 1 - at : 0;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted value, so a value that contains the placeholder cannot
  // loop forever.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::string DLogger::Fill(const std::string& content, const base::List& args) {
  std::vector<std::string> placeholders;
  for (size_t at = content.find('{'); at != std::string::npos; at = content.find('{', at + 1)) {
    if (size_t length = PlaceholderLength(content, at)) {
      placeholders.push_back(content.substr(at, length));
    }
  }
  std::string text = content;
  const size_t used = std::min(placeholders.size(), args.size());
  // The number inside the braces does not choose the argument: "{5} of {2}" with 3, 7 and x
  // becomes "3 of 7 x".
  for (size_t i = 0; i < used; ++i) ReplaceAll(text, placeholders[i], args[i].ToString());
  for (size_t i = used; i < args.size(); ++i) text += " " + args[i].ToString();
  return text;
}

std::string_view DLogger::Tag(kq::LoggerLevel level) {
  switch (level) {
    case kq::LoggerLevel::DEBUG:
      return "D";
    case kq::LoggerLevel::INFO:
      return "I";
    case kq::LoggerLevel::WARN:
      return "W";
    case kq::LoggerLevel::ERROR:
      return "E";
    // ALL, NONE and values outside the enum share the default tag.
    default:
      return tagDefault;
  }
}

std::function<std::string(const DLogger&)>& DLogger::ToStringHandler() {
  // Returned by reference, so callers install a handler by assigning to it.
  return base::Global<Hooks>().toString;
}

std::string DLogger::ToString() const {
  if (const auto& handler = ToStringHandler()) return handler(*this);
  const std::string text = Args && !Args->empty() ? Fill(Content, *Args) : Content;
  return "[" + std::string(Tag(Level)) + "][" +
         base::Clock::UtcNow().Format("yy-MM-dd HH:mm:ss fff zz") + "]" + text;
}

}  // namespace kq
