// The background worker of the statistics. Once the network can be reached and the log-server
// login has been handled, it decides how records leave the device: to the realtime reporter when
// the login named a realtime configuration, otherwise to the file writer, whose finished files it
// then numbers ("<sequence>.bin") above the highest sequence the server holds, deletes once the
// server holds them, and uploads one at a time, oldest first, every 10 seconds.
//
//   NetStatWorker::Instance()->Start();    // after each login response
//   NetStatWorker::DestroyInstance();      // when the plugin goes
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

class NetStatWorker : public std::enable_shared_from_this<NetStatWorker> {
 public:
  static constexpr double kStartDelaySeconds = 0.1;
  static constexpr double kPassPauseSeconds = 10;
  static constexpr int64_t kFirstRetryMs = 60000;
  static constexpr const char* kTempExtension = ".tmp";
  static constexpr const char* kUploadExtension = ".bin";

  static std::shared_ptr<NetStatWorker> Instance();
  // Stops the run at its next wait and forgets the worker; a later Instance makes a new one.
  static void DestroyInstance();
  // The statistics plugin's login hook has stored what a successful login said: the worker goes
  // on only after that, since the session counts as logged in a moment before.
  static void LoginHandled();

  NetStatWorker();
  ~NetStatWorker();

  // The first call starts the run on the pool; later ones do nothing.
  void Start();
  bool isRunning() const { return _isRunning; }
  // The run's task once started, for whoever waits for it to end.
  std::optional<base::Task<>> runTask() const;
  // The statistics folder, created when missing or when something else has its name.
  std::string PrepareStorageDir();
  // The number of a name "<digits><extension>", or none.
  static std::optional<int64_t> NumberOf(const std::string& fileName, const std::string& extension);

 private:
  static base::Task<> Run(std::shared_ptr<NetStatWorker> self, base::CancelToken token);
  base::Task<> Pass(base::CancelToken token);
  // The files of one kind, ordered by their numbers; a stray name is warned about and skipped.
  std::vector<std::pair<int64_t, std::string>> Numbered(const std::string& folder,
                                                        const std::string& extension);

  static const std::shared_ptr<Core::IQMLogger>& s_logger();
  std::atomic<bool> _isRunning = false;
  int64_t _lastMaxSeq = 0;
  bool _isStoragePathPrinted = false;
  const base::CancelSource CTS;
  mutable std::mutex _lock;
  std::optional<base::Task<>> _run;
};

}  // namespace QuenMoor::CorVane::NetStat
