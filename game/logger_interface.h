// The client log, for scripts that want its time label rather than print's plain line.
#pragma once

#include <string>

#include "runtime/host/debug.h"

namespace Game {

class LoggerInterface {
 public:
  static void Log(const std::string& message) { Debug::Log(message); }
  static void LogWarning(const std::string& message) { Debug::LogWarning(message); }
  static void LogError(const std::string& message) { Debug::LogError(message); }
};

}  // namespace Game
