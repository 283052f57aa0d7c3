// One log entry and its line, shared by the console logger and the engine-side one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kq/core/object_ex.h"
#include "kq/log/logging.h"

namespace kq {

class DLogger : public ObjectEx {
 public:
  DLogger() = default;
  DLogger(kq::LoggerLevel level, std::string content, std::optional<base::List> args)
      : Level(level), Content(std::move(content)), Args(std::move(args)) {}

  // "[W][26-12-18 03:40:01 123 +00]load a.png failed after 3 tries late": the time is UTC, the
  // i-th placeholder from the left takes the i-th argument, and unused arguments follow.
  std::string ToString() const override;

  // The text of the entry without its tag and time.
  static std::string Fill(const std::string& content, const base::List& args);

  static constexpr std::string_view tagDefault = "-X_X-";
  static std::string_view Tag(kq::LoggerLevel level);
  // Replaces ToString for every entry when set.
  static std::function<std::string(const DLogger&)>& ToStringHandler();

  kq::LoggerLevel Level = kq::LoggerLevel::ALL;
  std::string Content;
  std::optional<base::List> Args;
};

}  // namespace kq
