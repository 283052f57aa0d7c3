// The SDK's per-build identity at the log server (from the settings section "corvane") and its
// few process-wide values: the API root, the pull interval and the persistent data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/tasks/task.h"
#include "platform/base/types/object.h"

namespace QuenMoor::CorVane::Core {

// The section "corvane". The host is a setting; the path below it is the server's.
struct CorVaneSettings {
  std::string logServer = "https://logs.corvane.invalid";  // scheme and host, no path
  std::string appId;
  std::string appSecret;  // never written to a log in the clear
};

class CorVaneCoreConfig : public base::Object {
 public:
  static constexpr const char* COR_VANE_CORE_CONFIG_RES_NAME = "CorVaneCoreConfig";
  // Where a build keeps the two texts: the section of the settings file.
  static constexpr const char* COR_VANE_CORE_CONFIG_STORAGE_PATH = "corvane";
  static constexpr int64_t kDefaultPullInterval = 300000;  // ms

  std::string appId;
  std::string appSecret;

  // Null when the build gives neither an id nor a secret.
  static std::shared_ptr<CorVaneCoreConfig> Load();
  // The same, in a later frame.
  static base::Task<std::shared_ptr<CorVaneCoreConfig>> LoadAsync();

  // "CorVaneCoreConfig:[appId:"…", appSecret:"***"]", the secret masked.
  std::string ToString() const override;

  // The log server's root address, ending in "/logsrv/api".
  static std::string CGI_ROOT();
  // Milliseconds between two pulls; each successful login replaces it. One of 0 or less, which
  // would make the session pull without pause, keeps the current one. Any thread.
  static int64_t pullInterval();
  static void pullInterval(int64_t milliseconds);
  // Absent until the context's first frame stores the engine's folder.
  static std::optional<std::string> APPLICATION_PERSISTENT_DATA_PATH();
  // For the context's first frame, which stores the engine's folder; nothing else writes it.
  static void SetApplicationPersistentDataPath(std::string path);
};

}  // namespace QuenMoor::CorVane::Core
