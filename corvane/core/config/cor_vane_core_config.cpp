#include "corvane/core/config/cor_vane_core_config.h"

#include <atomic>
#include <mutex>

#include "corvane/core/async/awaiters.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"

namespace QuenMoor::CorVane::Core {
namespace {

struct ConfigState {
  std::atomic<int64_t> pullInterval = CorVaneCoreConfig::kDefaultPullInterval;
  std::mutex lock;
  std::optional<std::string> persistentDataPath;
};

ConfigState& State() { return base::Global<ConfigState>(); }

}  // namespace

std::shared_ptr<CorVaneCoreConfig> CorVaneCoreConfig::Load() {
  const CorVaneSettings& settings = base::Settings<CorVaneSettings>();
  if (settings.appId.empty() && settings.appSecret.empty()) return nullptr;
  auto config = std::make_shared<CorVaneCoreConfig>();
  config->appId = settings.appId;
  config->appSecret = settings.appSecret;
  return config;
}

base::Task<std::shared_ptr<CorVaneCoreConfig>> CorVaneCoreConfig::LoadAsync() {
  co_await Awaiters::NextFrame();
  co_return Load();
}

std::string CorVaneCoreConfig::ToString() const {
  return "CorVaneCoreConfig:[appId:\"" + appId + "\", appSecret:\"" +
         (appSecret.empty() ? "" : "***") + "\"]";
}

std::string CorVaneCoreConfig::CGI_ROOT() {
  std::string root = base::Settings<CorVaneSettings>().logServer;
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root + "/logsrv/api";
}

int64_t CorVaneCoreConfig::pullInterval() { return State().pullInterval; }

void CorVaneCoreConfig::pullInterval(int64_t milliseconds) {
  if (milliseconds > 0) State().pullInterval = milliseconds;
}

std::optional<std::string> CorVaneCoreConfig::APPLICATION_PERSISTENT_DATA_PATH() {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  return state.persistentDataPath;
}

void CorVaneCoreConfig::SetApplicationPersistentDataPath(std::string path) {
  ConfigState& state = State();
  std::lock_guard lock(state.lock);
  state.persistentDataPath = std::move(path);
}

}  // namespace QuenMoor::CorVane::Core
