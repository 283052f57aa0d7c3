/*
 * Composes log lines and hands them to the registered outputs. An exception pointer is first
 * unwrapped in IQMLogger::Log; QMLogger::Write then copies the logger's tags, and the Log overload
 * that takes tags builds the line in a pooled string and delivers it on the calling thread, whole
 * or in pages. Level, switches, output list and string pool are shared by the loggers through
 * State(), while the prefix and extra tags belong to one logger and have their own lock.
 */
#include "corvane/core/log/qm_logger.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "corvane/core/pool/qm_pool.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/text/encodings.h"
#include "platform/base/types/errors.h"
#include "platform/engine/scene/frame.h"

namespace QuenMoor::CorVane::Core {
namespace {

using Outputs = std::vector<std::shared_ptr<IQMLoggerOutput>>;

struct LoggerState {
  std::atomic<QMLogLevel> s_level = QMLogLevel::WARN;
  std::atomic<bool> s_logThreadIdEnabled = false;
  std::atomic<bool> s_logFrameSeqNumberEnabled = false;

  // Replaced, never changed, so that a delivery walks its own snapshot.
  std::mutex outputLock;
  // Begins with the engine's log as an output, so lines have somewhere to go before
  // AddLoggerOutput is called.
  std::shared_ptr<const Outputs> s_outputList =
      std::make_shared<Outputs>(Outputs{std::make_shared<QMEngineDebugLoggerOutput>()});

  QMPool<std::string> StringBuilderPool{std::make_shared<FunctionFactory<std::string>>([] {
                                          auto builder = std::make_shared<std::string>();
                                          builder->reserve(8192);
                                          return builder;
                                        }),
                                        0, 100};

  LoggerState() {
    // Log appends to a borrowed builder without clearing it, so text left here would turn up at
    // the head of a later line.
    StringBuilderPool.SetOnRecycleProcessor([](std::string& builder) {
      builder.clear();
      return true;
    });
  }

  std::shared_ptr<const Outputs> Snapshot() {
    // Held only while the pointer is copied; outputs run without it, so one of them may log or add
    // an output itself.
    std::lock_guard lock(outputLock);
    return s_outputList;
  }
};

LoggerState& State() { return base::Global<LoggerState>(); }

// A small number for each thread, in the order in which they first log.
int ThreadNumber() {
  // Incremented before use, so the first thread is 1; the number of a thread that has ended is not
  // given out again.
  static std::atomic<int> last = 0;
  thread_local const int number = ++last;
  return number;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

void AppendTimeStamp(std::string& line) {
  line += base::Clock::UtcNow().Format("HH:mm:ss.fff");
  // The device's zone in whole hours, although the time shown is UTC.
  const int hours = base::Clock::ZoneOffsetMinutes() / 60;
  // Division drops the minutes toward zero: an offset of 330 gives +05, and -210 gives -03.
  line += hours < 0 ? '-' : '+';
  const int magnitude = std::abs(hours);
  line += static_cast<char>('0' + magnitude / 10);
  line += static_cast<char>('0' + magnitude % 10);
}

void AppendTag(std::string& line, std::string_view tag) {
  if (IsBlank(tag)) return;
  line += '[';
  line += tag;
  line += ']';
}

void AppendError(std::string& line, const std::exception& error) {
  line += '\n';
  // The reference is to a polymorphic type, so typeid yields the class actually thrown, not
  // std::exception.
  line += QMLogger::SimpleName(typeid(error));
  line += ':';
  line += error.what();
  line += '\n';
  if (const auto* traced = dynamic_cast<const base::TracedError*>(&error)) {
    const std::string& trace = traced->Trace();
    line.append(trace, 0, base::Utf16PrefixBytes(trace, QMLogger::MAX_STACKTRACE_LENGTH));
  }
}

void Deliver(const Outputs& outputs, QMLogLevel level, const std::string& text) {
  for (const auto& output : outputs) output->Log(level, text);
}

// Pages of at most 900 units, each "[k/N]" first. A page ends between characters, so a character
// beyond U+FFFF that would straddle the edge begins the next page.
void DeliverPaged(const Outputs& outputs, QMLogLevel level, std::string_view line,
                  std::string& page) {
  // The pieces are collected first because each page shows the total. A line of 2000 ASCII
  // characters gives 900, 900 and 200, marked [1/3] to [3/3]; the marker comes on top of the 900.
  // The pieces are views into the line, so the page needs a builder of its own.
  std::vector<std::string_view> pieces;
  while (!line.empty()) {
    size_t bytes = base::Utf16PrefixBytes(line, QMLogger::ANDROID_PAGE_LENGTH);
    // Takes at least one byte each time; with none the loop would never end.
    if (bytes == 0) bytes = 1;
    pieces.push_back(line.substr(0, bytes));
    line.remove_prefix(bytes);
  }
  const std::string count = std::to_string(pieces.size());
  for (size_t k = 0; k < pieces.size(); ++k) {
    page.clear();
    page += '[';
    page += std::to_string(k + 1);
    page += '/';
    page += count;
    page += ']';
    page += pieces[k];
    Deliver(outputs, level, page);
  }
}

// Gives the builder back however the delivery ends.
struct Borrowed {
  std::shared_ptr<std::string> builder = State().StringBuilderPool.Retrive();
  ~Borrowed() { State().StringBuilderPool.Recycle(std::move(builder)); }
};

}  // namespace

// The level is dropped here, as the text already carries it; every line goes out as Info.
void QMEngineDebugLoggerOutput::Log(QMLogLevel, const std::string& message) {
  base::Log::Info(message);
}

bool IQMLogger::canLog(QMLogLevel level) {
  // The threshold itself passes. Relaxed order is enough because the level guards no other data.
  return static_cast<int>(State().s_level.load(std::memory_order_relaxed)) <=
         static_cast<int>(level);
}

void IQMLogger::Log(QMLogLevel level, std::string_view text, const std::exception_ptr& error) {
  if (!error) return Write(level, text, nullptr);
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    // Written inside the handler, since the reference to the failure is good only there.
    Write(level, text, &failure);
  } catch (...) {
    Write(level, std::string(text) + " (a failure that is no exception)", nullptr);
  }
}

std::shared_ptr<IQMLogger> QMLogger::GetLogger(std::string tag) {
  // Each call makes a new logger, so tags set on one do not show on another with the same tag.
  // Shared ownership is also what shared_from_this needs in the With methods.
  return std::make_shared<QMLogger>(std::move(tag));
}

std::string QMLogger::SimpleName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Template arguments may hold "::" too; the simple name is what precedes them.
  const size_t arguments = name.find('<');
  // Searches backward from the first angle bracket: a::Foo<b::C> gives Foo<b::C>. Without a
  // bracket the search starts at the end.
  const size_t last = name.rfind("::", arguments);
  return last == std::string::npos ? name : name.substr(last + 2);
}

void QMLogger::SetLevel(QMLogLevel level) {
  // Goes straight to the base log, so the notice appears whatever level is being set.
  base::Log::Warning("Set Log level to ==> " + EnumExtensions::GetName(level));
  State().s_level = level;
}

QMLogLevel QMLogger::GetLevel() { return State().s_level; }

void QMLogger::AddLoggerOutput(std::shared_ptr<IQMLoggerOutput> output) {
  if (!output) return;
  LoggerState& state = State();
  std::lock_guard lock(state.outputLock);
  for (const auto& present : *state.s_outputList) {
    if (present == output) return;
  }
  // Copied and swapped under one lock: deliveries under way keep the old list, and two threads
  // adding at once lose neither output.
  auto outputs = std::make_shared<Outputs>(*state.s_outputList);
  outputs->push_back(std::move(output));
  state.s_outputList = std::move(outputs);
}

void QMLogger::SetLogThreadIdEnable(bool enabled) { State().s_logThreadIdEnabled = enabled; }

void QMLogger::SetLogFrameSeqNumberEnable(bool enabled) {
  State().s_logFrameSeqNumberEnabled = enabled;
}

void QMLogger::Log(QMLogLevel level, std::string_view text, const std::exception* error,
                   std::string_view prefixTag, std::string_view tag, std::string_view extraTag) {
  // Repeats the check in Write, because the level may have changed since and this overload can be
  // called without it.
  if (!canLog(level)) return;
  LoggerState& state = State();
  Borrowed borrowed;
  std::string& line = *borrowed.builder;
  AppendTimeStamp(line);
  line += '[';
  line += EnumExtensions::GetDescription<QMLogLevel>(level);
  line += ']';
  if (state.s_logFrameSeqNumberEnabled) {
    line += "[F:" + std::to_string(engine::Time::FrameNumber()) + "]";
  }
  if (state.s_logThreadIdEnabled) line += "[T:" + std::to_string(ThreadNumber()) + "]";
  AppendTag(line, prefixTag);
  AppendTag(line, tag);
  AppendTag(line, extraTag);
  if (!IsBlank(text)) {
    line += ' ';
    line += text;
  }
  if (error) AppendError(line, *error);

  // Taken once per line, so all pages of a line reach the same outputs.
  const auto outputs = state.Snapshot();
  // A line of exactly 900 units goes out whole and unmarked; 901 ASCII characters make two pages.
  if (base::Utf16PrefixBytes(line, ANDROID_PAGE_LENGTH) == line.size()) {
    Deliver(*outputs, level, line);
  } else {
    Borrowed page;
    DeliverPaged(*outputs, level, line, *page.builder);
  }
}

// Changes this logger and returns it, not a copy: everyone who holds it logs with the new tag from
// then on.
std::shared_ptr<IQMLogger> QMLogger::WithExtraTag(std::string tag) {
  {
    std::lock_guard lock(_tagsLock);
    _extraTag = std::move(tag);
  }
  return shared_from_this();
}

std::shared_ptr<IQMLogger> QMLogger::WithPrefixTag(std::string tag) {
  {
    std::lock_guard lock(_tagsLock);
    _prefixTag = std::move(tag);
  }
  return shared_from_this();
}

void QMLogger::Write(QMLogLevel level, std::string_view text, const std::exception* error) {
  // Checked before the tags are copied, so a line below the level costs neither the lock nor the
  // strings.
  if (!canLog(level)) return;
  std::string prefix, extra;
  {
    std::lock_guard lock(_tagsLock);
    prefix = _prefixTag;
    extra = _extraTag;
  }
  Log(level, text, error, prefix, Tag, extra);
}

}  // namespace QuenMoor::CorVane::Core
