// The statistics file writer. Every 10 seconds it drains the statistics queue into one growing
// file, "out", below "corvane/netstat/" of the persistent data folder, and rotates it into a
// finished file "<Unix ms>.tmp" once it is too large or too old; the upload worker takes finished
// files from there. A file starts with three header records (device, app, runtime) and then holds
// whole records only: a new one is made under another name and renamed, and the first pass of a
// process cuts away what a killed predecessor left half written. A pause brings the next pass at
// once, and destroying the writer, as an orderly quit does, writes what is queued before it goes.
//
//   TaskExtensions::CaptureErrors(NetStatInfoWriter::Instance()->RunLoop());
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/tasks/cancellation.h"
#include "platform/engine/device/device_settings.h"

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

class MsgToWrite;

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
  // Runs the next pass at once when the writer exists, as when the application pauses.
  static void WriteSoonIfAny();
  // "corvane/netstat" below the persistent data folder; not created here.
  static std::string StorageDir();

  NetStatInfoWriter();
  ~NetStatInfoWriter();

  // Starts the loop on the pool and gives its task, which ends only when a pass fails or the
  // writer is destroyed. A second call starts nothing and gives the same task.
  base::Task<> RunLoop();
  // Ends the loop. When it ran and no pass is under way, what is queued is written to "out" first,
  // on the calling thread; on the main thread, a new file's header is at hand too.
  void Destroy();
  // The pause between passes ends now; during a pass, the next one follows at once.
  void WriteSoon();
  bool isRunning() const { return _running; }
  // Passes that have ended, for whoever waits for the files to settle.
  uint64_t passes() const { return _passes; }

  // Queues a fresh runtime description on every change of reachability.
  void OnNetworkReachabilityChangeHandler(engine::Reachability reachability);

 private:
  static base::Task<> Loop(std::shared_ptr<NetStatInfoWriter> self, base::CancelToken token);
  base::Task<> PauseBetweenPasses(base::CancelToken token);
  base::Task<> Pass(base::CancelToken token);
  // The files are written by one at a time: a pass, or the last write. Entering fails once the
  // last write has come; `last` makes it the last, and waits a little for a pass under way, which
  // never waits for the main thread while it has the files.
  bool EnterFiles(bool last = false);
  void LeaveFiles();
  void WriteQueuedBeforeTheEnd();
  // Rotates "out" when it is too old or too large; true when a new one must be started.
  bool RotateIfDue(const std::string& out);
  // Whether RotateIfDue would say so now, touching nothing.
  bool WouldStartFile(const std::string& out);
  base::Task<std::vector<std::shared_ptr<MsgToWrite>>> BuildHeader();
  base::Task<> CheckSavedVersion();
  base::Task<bool> IsSavedLogVersionMatched();
  base::Task<> UpdateSavedVersion();
  void CutHalfWrittenRecords(const std::string& out);
  // Only ever called on an existing "out".
  void RecreateWriteOutFile();
  // Device, app and runtime records, into a new "out".
  void WriteHeaderRecords(const std::vector<std::shared_ptr<MsgToWrite>>& header);
  base::Task<> AppendQueued(base::CancelToken token);
  void AppendQueuedNow(const std::string& out);
  // Milliseconds since "out" was made: its birth time, else when this writer first saw it, which
  // `note` makes now when it had not seen it yet.
  int64_t AgeOfOut(const std::string& out, bool note = true);

  const std::shared_ptr<Core::IQMLogger> _logger;
  std::atomic<bool> _running = true;
  std::atomic<uint64_t> _passes = 0;
  // The pass and the last write read these three from their own threads.
  std::atomic<bool> _versionCheckDone = false;
  bool _cutDone = false;
  std::atomic<bool> _firstRuntime = true;
  std::atomic<int64_t> _outFirstSeenMs = 0;  // 0 while unknown
  std::string _versionName, _appVersion;     // as stored by the last check

  std::mutex _lock;
  std::optional<base::Task<>> _loop;
  base::CancelSource _cancel;
  uint64_t _reachabilityHandler = 0;

  std::mutex _filesLock;  // over the four below
  std::condition_variable _filesLeft;
  bool _inFiles = false, _lastWriteDone = false, _wakeRequested = false;
  std::optional<base::TaskSource<>> _wake;  // ends the pause under way
};

}  // namespace QuenMoor::CorVane::NetStat
