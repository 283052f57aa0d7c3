// The program's log. Writing is safe on any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/types/listeners.h"
#include "platform/base/types/ref.h"

namespace base {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string trace;    // where an exception came from, when that is known
  Ref<Object> context;  // what the entry is about, such as the object whose hook failed
};

class Log {
 public:
  static void Write(const LogEntry& entry);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& error, const Ref<Object>& context = nullptr);

  // Runs the action and logs what it throws. False when it threw.
  template <class Action>
  static bool Guard(Action&& action) {
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      Exception(error);
      return false;
    }
  }

  // Raised for entries written on the main thread, except those that a listener writes itself.
  // Entries of other threads go to the sink alone. Scripts see it as Engine.Log.onMessage.
  static Listeners<const LogEntry&>& OnMessage();

  // Replaces the console. The sink hears every thread, one entry at a time.
  static void SetSink(std::function<void(const LogEntry&)> sink);

  // How many errors and exceptions have been written.
  static int ErrorCount();
};

}  // namespace base
