// kq logs and turns error codes into texts by sending notices, never by calling a logger, so that
// the engine-side logger can take the notices over.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "kq/core/gid.h"
#include "kq/core/util.h"

namespace kq {

enum class LoggerLevel : int32_t { ALL = 0, DEBUG = 1, INFO = 2, WARN = 3, ERROR = 4, NONE = 5 };

namespace Util {

// The arguments travel as one list; "{0}", "{1}" take them by position.
template <class... Ts>
void Debug(std::string_view content, const Ts&... arguments) {
  Notify(GID::ni_logger_debug, content, base::List{base::Value(arguments)...});
}
template <class... Ts>
void Info(std::string_view content, const Ts&... arguments) {
  Notify(GID::ni_logger_info, content, base::List{base::Value(arguments)...});
}
template <class... Ts>
void Warn(std::string_view content, const Ts&... arguments) {
  Notify(GID::ni_logger_warn, content, base::List{base::Value(arguments)...});
}
template <class... Ts>
void Error(std::string_view content, const Ts&... arguments) {
  Notify(GID::ni_logger_error, content, base::List{base::Value(arguments)...});
}

void LoggerLevel(kq::LoggerLevel level);

// Empty when no module answers.
std::optional<std::string> ErrorCodeToString(int code);

// The calls that led here, innermost first, one per line, each after `prefix`.
std::string GetCallStack(std::string_view prefix = "\t");

// The failure's message, and its second line in brackets when it has one.
std::string ExceptionToString(const std::exception& failure);

}  // namespace Util
}  // namespace kq
