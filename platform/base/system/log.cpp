/*
 * Passes each entry to the sink, or to the console when none is set, and then on the main thread
 * to the listeners, with the lock already released. Sink, listeners and error count share one
 * Global, so ResetProcess clears them together.
 */
#include "platform/base/system/log.h"

#include <cstdio>
#include <mutex>

#include "platform/base/system/global.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/tasks/threads.h"

namespace base {
namespace {

struct LogState {
  // Recursive, so a sink that itself logs re-enters on its own thread instead of deadlocking.
  std::recursive_mutex mutex;
  std::function<void(const LogEntry&)> sink;
  std::atomic<int> errors = 0;
  Listeners<const LogEntry&> onMessage;
  bool raising = false;
};

void Print(const LogEntry& entry) {
  // Indexed by LogLevel, so the order must match the enum.
  static constexpr const char* kLabels[] = {"", "warning: ", "error: ", "exception: "};
  std::string line = kLabels[static_cast<int>(entry.level)] + entry.text + "\n";
  if (!entry.trace.empty()) line += entry.trace + "\n";
  std::FILE* stream = entry.level == LogLevel::Info ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Log::Write(const LogEntry& entry) {
  auto& state = Global<LogState>();
  if (entry.level >= LogLevel::Error) ++state.errors;
  {
    std::lock_guard lock(state.mutex);
    state.sink ? state.sink(entry) : Print(entry);
  }
  // Only the main thread gets past this test, so `raising` needs no lock. While it is set, an
  // entry that a listener writes, or that Guard writes for a listener that threw, stops here
  // instead of recursing.
  if (!IsMainThread() || state.raising) return;
  state.raising = true;
  ScopeExit done([&] { state.raising = false; });
  Guard([&] { state.onMessage.Invoke(entry); });
}

void Log::Info(std::string_view text) { Write({LogLevel::Info, std::string(text)}); }
void Log::Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text)}); }
void Log::Error(std::string_view text) { Write({LogLevel::Error, std::string(text)}); }

void Log::Exception(const std::exception& error, const Ref<Object>& context) {
  const auto* traced = dynamic_cast<const TracedError*>(&error);
  Write({LogLevel::Exception, error.what(), traced ? traced->Trace() : "", context});
}

Listeners<const LogEntry&>& Log::OnMessage() { return Global<LogState>().onMessage; }

void Log::SetSink(std::function<void(const LogEntry&)> sink) {
  auto& state = Global<LogState>();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

int Log::ErrorCount() { return Global<LogState>().errors; }

}  // namespace base
