// The statistics file writer. Every 10 seconds it drains the statistics queue into one growing
// file, "out", below "corvane/netstat/" of the persistent data folder, and rotates it into a
// finished file "<Unix ms>.tmp" once it is too large or too old; the upload worker takes finished
// files from there. A file starts with three header records (device, app, runtime) and then holds
// whole records only: a new one is made under another name and renamed, and the first pass of a
// process cuts away what a killed predecessor left half written.
//
//   TaskExtensions::CaptureErrors(NetStatInfoWriter::Instance()->RunLoop());
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/tasks/cancellation.h"
#include "platform/engine/device/device_settings.h"

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

class NetStatInfoWriter : public std::enable_shared_from_this<NetStatInfoWriter> {
 public:
  static constexpr double kPassPauseSeconds = 10;
  static constexpr const char* kOutFileName = "out";
  static constexpr const char* kTempExtension = ".tmp";
  static constexpr const char* kSdkVersionKey = "CorVane.SDKVersion";
  static constexpr const char* kAppVersionKey = "CorVane.APPVersion";

  // Made on first use, when it starts to hear the network watcher's changes.
  static std::shared_ptr<NetStatInfoWriter> Instance();
  // Stops the loop at its next wait and forgets the writer; a later Instance makes a new one.
  static void DestroyInstance();
  // "corvane/netstat" below the persistent data folder; not created here.
  static std::string StorageDir();

  NetStatInfoWriter();
  ~NetStatInfoWriter();

  // Starts the loop on the pool and gives its task, which ends only when a pass fails or the
  // writer is destroyed. A second call starts nothing and gives the same task.
  base::Task<> RunLoop();
  void Destroy();
  bool isRunning() const { return _running; }
  // Passes that have ended, for whoever waits for the files to settle.
  uint64_t passes() const { return _passes; }

  // Queues a fresh runtime description on every change of reachability.
  void OnNetworkReachabilityChangeHandler(engine::Reachability reachability);

 private:
  static base::Task<> Loop(std::shared_ptr<NetStatInfoWriter> self, base::CancelToken token);
  base::Task<> Pass(base::CancelToken token);
  base::Task<> CheckSavedVersion();
  base::Task<bool> IsSavedLogVersionMatched();
  base::Task<> UpdateSavedVersion();
  void CutHalfWrittenRecords(const std::string& out);
  // Only ever called on an existing "out".
  void RecreateWriteOutFile();
  base::Task<> WriteHeader();
  base::Task<> AppendQueued(base::CancelToken token);
  // Milliseconds since "out" was made: its birth time, else when this writer first saw it.
  int64_t AgeOfOut(const std::string& out);

  const std::shared_ptr<Core::IQMLogger> _logger;
  std::atomic<bool> _running = true;
  std::atomic<uint64_t> _passes = 0;
  bool _versionCheckDone = false;
  bool _cutDone = false;
  bool _firstRuntime = true;
  std::optional<int64_t> _outFirstSeenMs;
  std::string _versionName, _appVersion;  // as stored by the last check

  std::mutex _lock;
  std::optional<base::Task<>> _loop;
  base::CancelSource _cancel;
  uint64_t _reachabilityHandler = 0;
};

}  // namespace QuenMoor::CorVane::NetStat
