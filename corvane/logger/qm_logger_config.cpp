#include "corvane/logger/qm_logger_config.h"

#include <algorithm>
#include <mutex>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/application.h"

namespace QuenMoor::CorVane::Logger {
namespace {

struct ConfigState {
  std::mutex lock;
  bool initialized = false;
  std::string storageDir;
};

ConfigState& State() { return base::Global<ConfigState>(); }

}  // namespace

void QMLoggerConfig::Initialize() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  if (state.initialized) return;
  state.storageDir = base::paths::Join(engine::Application::Facts().persistentDataPath, "Logs");
  state.initialized = true;
}

bool QMLoggerConfig::_isInitialized() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  return state.initialized;
}

std::string QMLoggerConfig::LOG_STORAGE_DIR() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  return state.storageDir;
}

std::optional<QMLoggerConfig::Key> QMLoggerConfig::ScrambleKey() {
  const std::string& text = base::Settings<QMLoggerSettings>().scrambleKey;
  const bool valid = text.size() == kKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
  if (!valid) return std::nullopt;
  Key key;
  std::copy(text.begin(), text.end(), key.begin());
  return key;
}

}  // namespace QuenMoor::CorVane::Logger
