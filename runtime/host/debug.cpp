#include "runtime/host/debug.h"

#include "platform/base/system/clock.h"
#include "platform/base/system/log.h"
#include "platform/base/tasks/threads.h"
#include "platform/base/text/format.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "runtime/host/thread_loom.h"

namespace {

void Write(base::LogLevel level, std::string text, const Debug::Context& context) {
  base::Log::Write({.level = level, .text = std::move(text), .context = context});
}

}  // namespace

std::string Debug::TimeLabel() {
  std::string label = base::Clock::LocalNow().Format("HH:mm:ss.fffzz");
  if (Framework::ThreadLoom::IsMainThread() && engine::Application::IsPlaying()) {
    label += " " + std::to_string(engine::Time::FrameNumber());
  }
  return label + ":";
}

void Debug::Log(const Value& message, const Context& context) {
  Write(base::LogLevel::Info, TimeLabel() + message.ToString(), context);
}
void Debug::LogWarning(const Value& message, const Context& context) {
  Write(base::LogLevel::Warning, TimeLabel() + message.ToString(), context);
}
void Debug::LogError(const Value& message, const Context& context) {
  Write(base::LogLevel::Error, TimeLabel() + message.ToString(), context);
}

void Debug::LogFormat(std::string_view format, base::Args args) {
  LogFormat(nullptr, format, args);
}
void Debug::LogFormat(const Context& context, std::string_view format, base::Args args) {
  Write(base::LogLevel::Info, base::FormatArgs(TimeLabel() + std::string(format), args), context);
}
void Debug::LogWarningFormat(std::string_view format, base::Args args) {
  LogWarningFormat(nullptr, format, args);
}
void Debug::LogWarningFormat(const Context& context, std::string_view format, base::Args args) {
  Write(base::LogLevel::Warning, base::FormatArgs(TimeLabel() + std::string(format), args),
        context);
}
void Debug::LogErrorFormat(std::string_view format, base::Args args) {
  LogErrorFormat(nullptr, format, args);
}
void Debug::LogErrorFormat(const Context& context, std::string_view format, base::Args args) {
  Write(base::LogLevel::Error, base::FormatArgs(TimeLabel() + std::string(format), args), context);
}

void Debug::LogException(const std::exception& exception, const Context& context) {
  base::Log::Exception(exception, context);
}
