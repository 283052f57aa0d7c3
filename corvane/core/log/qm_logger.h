// The SDK's logger: one line per call (time, level, optional frame and thread, tags, message,
// optional exception), handed to every output under one process-wide threshold.
//
//   static const auto s_logger = QMLogger::GetLogger<CorVaneContext>()->WithPrefixTag("CorVane");
//   s_logger->Event("StartUp");
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include "corvane/core/util/enum_extensions.h"

namespace QuenMoor::CorVane::Core {

enum class QMLogLevel : int32_t { DEBUG = 1, INFO = 2, WARN = 4, EVENT = 5, ERROR = 6 };

// A level's description is what a line shows: "Debug", "Info", "Warning", "Event", "Error".
template <>
struct EnumDeclaration<QMLogLevel> {
  static constexpr EnumMember<QMLogLevel> members[] = {
      {QMLogLevel::DEBUG, "DEBUG", nullptr, "Debug"},
      {QMLogLevel::INFO, "INFO", nullptr, "Info"},
      {QMLogLevel::WARN, "WARN", nullptr, "Warning"},
      {QMLogLevel::EVENT, "EVENT", nullptr, "Event"},
      {QMLogLevel::ERROR, "ERROR", nullptr, "Error"}};
};

class IQMLoggerOutput {
 public:
  virtual ~IQMLoggerOutput() = default;
  virtual void Log(QMLogLevel level, const std::string& message) = 0;
};

// Writes every line to the engine's log as an ordinary message, whatever its level, so that the
// log capture sees the lines of the main thread like any other.
class QMEngineDebugLoggerOutput : public IQMLoggerOutput {
 public:
  void Log(QMLogLevel level, const std::string& message) override;
};

class IQMLogger {
 public:
  using TextFactory = std::function<std::string()>;

  virtual ~IQMLogger() = default;
  virtual std::shared_ptr<IQMLogger> WithExtraTag(std::string tag) = 0;
  virtual std::shared_ptr<IQMLogger> WithPrefixTag(std::string tag) = 0;

  // The text factory is called only when the level would be written.
  void Debug(const TextFactory& text) { Lazily(QMLogLevel::DEBUG, text); }
  void Debug(std::string_view text) { Write(QMLogLevel::DEBUG, text, nullptr); }
  void Debug(const std::exception& error) { Write(QMLogLevel::DEBUG, {}, &error); }
  void Debug(std::string_view text, const std::exception& error) {
    Write(QMLogLevel::DEBUG, text, &error);
  }
  void Info(const TextFactory& text) { Lazily(QMLogLevel::INFO, text); }
  void Info(std::string_view text) { Write(QMLogLevel::INFO, text, nullptr); }
  void Info(const std::exception& error) { Write(QMLogLevel::INFO, {}, &error); }
  void Info(std::string_view text, const std::exception& error) {
    Write(QMLogLevel::INFO, text, &error);
  }
  void Event(const TextFactory& text) { Lazily(QMLogLevel::EVENT, text); }
  void Event(std::string_view text) { Write(QMLogLevel::EVENT, text, nullptr); }
  void Event(const std::exception& error) { Write(QMLogLevel::EVENT, {}, &error); }
  void Event(std::string_view text, const std::exception& error) {
    Write(QMLogLevel::EVENT, text, &error);
  }
  void Warn(const TextFactory& text) { Lazily(QMLogLevel::WARN, text); }
  void Warn(std::string_view text) { Write(QMLogLevel::WARN, text, nullptr); }
  void Warn(const std::exception& error) { Write(QMLogLevel::WARN, {}, &error); }
  void Warn(std::string_view text, const std::exception& error) {
    Write(QMLogLevel::WARN, text, &error);
  }
  void Error(const TextFactory& text) { Lazily(QMLogLevel::ERROR, text); }
  void Error(std::string_view text) { Write(QMLogLevel::ERROR, text, nullptr); }
  void Error(const std::exception& error) { Write(QMLogLevel::ERROR, {}, &error); }
  void Error(std::string_view text, const std::exception& error) {
    Write(QMLogLevel::ERROR, text, &error);
  }
  // For a failure held as a pointer; one that is no std::exception is logged by its text alone.
  void Log(QMLogLevel level, std::string_view text, const std::exception_ptr& error);

  static bool canLog(QMLogLevel level);
  bool canLogDebug() const { return canLog(QMLogLevel::DEBUG); }
  bool canLogInfo() const { return canLog(QMLogLevel::INFO); }
  bool canLogEvent() const { return canLog(QMLogLevel::EVENT); }
  bool canLogWarn() const { return canLog(QMLogLevel::WARN); }
  bool canLogError() const { return canLog(QMLogLevel::ERROR); }

 protected:
  virtual void Write(QMLogLevel level, std::string_view text, const std::exception* error) = 0;

 private:
  void Lazily(QMLogLevel level, const TextFactory& text) {
    if (canLog(level)) Write(level, text(), nullptr);
  }
};

class QMLogger : public IQMLogger, public std::enable_shared_from_this<QMLogger> {
 public:
  static constexpr std::string_view DATE_TIME_FORMAT = "HH:mm:ss.fffzz";
  static constexpr size_t MAX_STACKTRACE_LENGTH = 4096;  // UTF-16 units
  static constexpr size_t ANDROID_PAGE_LENGTH = 900;     // UTF-16 units

  explicit QMLogger(std::string tag) : Tag(std::move(tag)) {}

  using IQMLogger::Log;

  static std::shared_ptr<IQMLogger> GetLogger(std::string tag);
  template <class T>
  static std::shared_ptr<IQMLogger> GetLogger() {
    return GetLogger(SimpleName(typeid(T)));
  }
  // Tagged with the run-time class of the object.
  template <class T>
    requires std::is_polymorphic_v<T>
  static std::shared_ptr<IQMLogger> GetLogger(const T& object) {
    return GetLogger(SimpleName(typeid(object)));
  }

  // Written to the engine's log straight away, whatever the threshold.
  static void SetLevel(QMLogLevel level);
  static QMLogLevel GetLevel();
  // Once: the same output a second time is ignored.
  static void AddLoggerOutput(std::shared_ptr<IQMLoggerOutput> output);
  static void SetLogThreadIdEnable(bool enabled);
  static void SetLogFrameSeqNumberEnable(bool enabled);

  // The common path of every logging call. Text and error may each be absent.
  static void Log(QMLogLevel level, std::string_view text, const std::exception* error,
                  std::string_view prefixTag = {}, std::string_view tag = {},
                  std::string_view extraTag = {});

  std::shared_ptr<IQMLogger> WithExtraTag(std::string tag) override;
  std::shared_ptr<IQMLogger> WithPrefixTag(std::string tag) override;

  // A class's name without its namespaces.
  static std::string SimpleName(const std::type_info& type);

  const std::string Tag;

 protected:
  void Write(QMLogLevel level, std::string_view text, const std::exception* error) override;

 private:
  std::mutex _tagsLock;
  std::string _prefixTag, _extraTag;
};

}  // namespace QuenMoor::CorVane::Core
