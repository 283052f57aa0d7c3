// The log of the client's own code. Every line starts with the local time, and on the main thread
// while the game runs also the frame number: "14:03:07.125+08 1532:" or "14:03:07.125+08:".
// Safe on any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/types/value.h"

class Debug {
 public:
  using Value = base::Value;
  using Context = base::Ref<base::Object>;

  static void Log(const Value& message, const Context& context = nullptr);
  static void LogWarning(const Value& message, const Context& context = nullptr);
  static void LogError(const Value& message, const Context& context = nullptr);

  // "{0}", "{1:D}" and so on are filled from `args` after the label is put in front.
  static void LogFormat(std::string_view format, base::Args args = {});
  static void LogFormat(const Context& context, std::string_view format, base::Args args = {});
  static void LogWarningFormat(std::string_view format, base::Args args = {});
  static void LogWarningFormat(const Context& context, std::string_view format,
                               base::Args args = {});
  static void LogErrorFormat(std::string_view format, base::Args args = {});
  static void LogErrorFormat(const Context& context, std::string_view format, base::Args args = {});

  // Unchanged, without a label.
  static void LogException(const std::exception& exception, const Context& context = nullptr);

  // The condition is ignored.
  static void Assert(bool) {}

  // "HH:mm:ss.fffzz", then " <frame>:" on the main thread while the game runs, else ":".
  static std::string TimeLabel();
};
