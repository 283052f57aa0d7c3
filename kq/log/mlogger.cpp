/*
 * Answers the logging notices by keeping each entry in memory and printing it to standard output,
 * and answers requests for the text of an error code. The level is not tested when a message
 * arrives: OnLevelChange subscribes or unsubscribes the handlers, so a suppressed message never
 * reaches MLogger. The handlers that remain differ only in level and stack trace, and meet in
 * Write.
 */
#include "kq/log/mlogger.h"

#include <unistd.h>

#include <cstdio>

#include "platform/base/text/format.h"

namespace kq {
namespace {

enum class ConsoleColor { Gray, DarkYellow, DarkRed };

// Standard output is the console; colours only where it is a terminal.
void WriteLine(ConsoleColor color, const std::string& line) {
  // Asked once, at the first line; redirecting the output later does not change the choice.
  static const bool colored = isatty(STDOUT_FILENO);
  if (colored) {
    std::fputs(color == ConsoleColor::Gray         ? "\033[90m"
               : color == ConsoleColor::DarkYellow ? "\033[33m"
                                                   : "\033[31m",
               stdout);
  }
  std::fputs(line.c_str(), stdout);
  // The colour is reset before the line break, so it does not carry over to the next line.
  std::fputs(colored ? "\033[0m\n" : "\n", stdout);
  // Output to a pipe or file is normally held in a buffer; flushing hands over each line at once,
  // even if the process dies soon after.
  std::fflush(stdout);
}

ConsoleColor ColorOf(kq::LoggerLevel level) {
  switch (level) {
    case kq::LoggerLevel::WARN:
      return ConsoleColor::DarkYellow;
    case kq::LoggerLevel::ERROR:
      return ConsoleColor::DarkRed;
    default:
      return ConsoleColor::Gray;
  }
}

// Pairs a notice with the name of the method that answers it, so that the subscription can be made
// again later.
struct LogHandler {
  std::string_view notice;
  const char* method;
  kq::LoggerLevel from;  // the lowest level at which it is subscribed
};

// The method names must equal those registered in DescribeLoggerModule, since handlers are added
// back by name.
constexpr LogHandler kLogHandlers[] = {
    {GID::ni_logger_debug, "OnDebug", kq::LoggerLevel::DEBUG},
    {GID::ni_logger_info, "OnInfo", kq::LoggerLevel::INFO},
    {GID::ni_logger_warn, "OnWarn", kq::LoggerLevel::WARN},
    {GID::ni_logger_error, "OnError", kq::LoggerLevel::ERROR},
};

}  // namespace

void MLogger::OnLevelChange(NoticeResult&, kq::LoggerLevel level) {
  const int number = static_cast<int>(level);
  // A number outside the enum is ignored and leaves the subscriptions as they were.
  if (number < 0 || number > 5) return;
  std::vector<std::string> dropped;
  for (const LogHandler& handler : kLogHandlers) {
    // With WARN, which is 3, debug (1) and info (2) are dropped, while warn (3) and error (4) are
    // added below. NONE, 5, drops all four and ALL, 0, drops none.
    if (number > static_cast<int>(handler.from)) dropped.emplace_back(handler.notice);
  }
  if (!dropped.empty()) Util::RemoveNotices(*this, dropped);
  for (const LogHandler& handler : kLogHandlers) {
    if (number <= static_cast<int>(handler.from)) {
      Util::AddNotice(base::Shared(this), handler.notice, handler.method, 0, false);
    }
  }
}

void MLogger::OnClear(NoticeResult&) { loggerList.clear(); }

void MLogger::OnGetCache(NoticeResult& result) {
  // The list is copied, so clearing the log later does not empty an answer already given; the
  // entries themselves are shared.
  result.Data = base::Value(std::vector(loggerList.begin(), loggerList.end()));
}

void MLogger::Write(kq::LoggerLevel level, const std::string& message, const base::Value& args,
                    bool withStack) {
  std::optional<base::List> list;
  // Null means that no arguments were sent, and the content is then printed with its braces
  // untouched.
  if (!args.IsNull()) list = args.As<base::List>();
  auto entry = std::make_shared<DLogger>(level, message, std::move(list));
  // Stored before printing, so the entry is kept even if a custom ToString handler throws.
  loggerList.push_back(entry);
  WriteLine(ColorOf(level), entry->ToString());
  // The stack is printed after the entry but is not part of it, so OnGetCache does not return it.
  if (withStack) WriteLine(ColorOf(level), Util::GetCallStack("\t"));
}

void MLogger::OnDebug(NoticeResult&, const std::string& message, const base::Value& args) {
  Write(kq::LoggerLevel::DEBUG, message, args, false);
}
void MLogger::OnInfo(NoticeResult&, const std::string& message, const base::Value& args) {
  Write(kq::LoggerLevel::INFO, message, args, true);
}
void MLogger::OnWarn(NoticeResult&, const std::string& message, const base::Value& args) {
  Write(kq::LoggerLevel::WARN, message, args, false);
}
void MLogger::OnError(NoticeResult&, const std::string& message, const base::Value& args) {
  Write(kq::LoggerLevel::ERROR, message, args, true);
}

// A code that is not in the map still gets a text containing its number, such as "unknown error
// code : 7", so the answer is always set.
void MError::OnToString(NoticeResult& result, int code) {
  auto found = codeMap.find(code);
  result.Data =
      found != codeMap.end() ? found->second : base::Format("unknown error code : {0}", code);
}

void DescribeErrorModule(Library& library) {
  library.Module<MError>("kq.MError")
      .Handler("OnToString", &MError::OnToString)
      .On(GID::ni_error_tostring);
}

// All four message handlers are subscribed at registration; a later level notice narrows or widens
// that set.
void DescribeLoggerModule(Library& library) {
  library.Module<MLogger>("kq.MLogger")
      .Handler("OnLevelChange", &MLogger::OnLevelChange)
      .On(GID::ni_logger_level)
      .Handler("OnClear", &MLogger::OnClear)
      .On(GID::ni_logger_clear)
      .Handler("OnGetCache", &MLogger::OnGetCache)
      .On(GID::ng_logger_cache)
      .Handler("OnDebug", &MLogger::OnDebug)
      .On(GID::ni_logger_debug)
      .Handler("OnInfo", &MLogger::OnInfo)
      .On(GID::ni_logger_info)
      .Handler("OnWarn", &MLogger::OnWarn)
      .On(GID::ni_logger_warn)
      .Handler("OnError", &MLogger::OnError)
      .On(GID::ni_logger_error);
}

}  // namespace kq
