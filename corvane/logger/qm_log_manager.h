// The log capture's shared state: the player's identity, the upload window and the signals between
// the hooks and its two loops. The writer loop stores captured lines, scrambled, in hourly files
// below "Logs" (one folder per player); the upload loop sends finished files in the window that the
// log server names. Hooks replace fields whole while the loops read them whole.
//
//   auto manager = QMLogManager::Create(lifecycleObserver);
//   manager->StartWorker();
//   manager->OnGamePlayerLogin("1001", "Android", "prod");
//   manager->Destroy();  // the queued lines are on disk when it returns
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/logger/qm_log_file.h"
#include "corvane/logger/qm_log_receiver.h"
#include "corvane/logger/qm_signal.h"
#include "platform/base/tasks/cancellation.h"
#include "platform/base/types/ref.h"

namespace QuenMoor::CorVane::Logger {

class QMLogManager : public std::enable_shared_from_this<QMLogManager> {
 public:
  using Text = std::optional<std::string>;
  using MainThreadRunner = std::function<void(std::function<void()>)>;
  using TokenSource = std::function<Text()>;

  static constexpr const char* PERSIST_KEY_LAST_LOGIN_PLAYER_UID =
      "PERSIST_KEY_LAST_LOGIN_PLAYER_UID";
  static constexpr const char* PERSIST_KEY_LAST_LOGIN_PLATFORM = "PERSIST_KEY_LAST_LOGIN_PLATFORM";
  static constexpr const char* PERSIST_KEY_LAST_LOGIN_ENV = "PERSIST_KEY_LAST_LOGIN_ENV";
  static constexpr const char* PERSIST_KEY_LOG_TIME_SPAN = "PERSIST_KEY_LOG_TIME_SPAN";
  static constexpr const char* PERSIST_KEY_LOG_TIME_SPAN_INDEX = "PERSIST_KEY_LOG_TIME_SPAN_INDEX";
  static constexpr const char* PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ =
      "PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_";

  static constexpr uint64_t kMaxFileBytes =
      uint64_t{1024} * 1024;  // a file closes at this size or more
  static constexpr int kFlushEntryCount = 50;
  static constexpr int kMaxFilesPerHour = 100;
  static constexpr size_t kBufferBytes = size_t{16} * 1024;
  static constexpr int64_t kKeepMs = 7 * 86400000LL;

  // Starts receiving and the upload loop, and subscribes to the observer's pause and quit (when
  // one is given). `runOnMainThread` runs an action at once on the main thread and otherwise
  // queues it for the main thread; `accessToken` gives the session's token for uploads.
  static std::shared_ptr<QMLogManager> Create(
      base::Ref<Core::CorVaneLifecycleObserver> lifecycle = nullptr,
      MainThreadRunner runOnMainThread = nullptr, TokenSource accessToken = nullptr);
  ~QMLogManager();

  // Main thread.
  void OnGamePlayerLogin(Text gamePlayerUID, Text gamePlatform, Text gameEnvironment);
  void OnGamePlayerLogout();
  void StartWorker();
  void StopWorker();
  void StartReceiving();
  void StopReceiveing();
  void FlushToFile();
  // Stops capture and both loops. The queued lines are written and the open file closed before it
  // returns; it waits for no frame, only for a batch that the writer is writing at that moment.
  void Destroy();

  // Any thread.
  void SetUploadWindow(int64_t start, int64_t end);

  // A name "yyyyMMddHH_NN.q7" read back: its hour number and its sequence number.
  static bool ParseLoggerFileName(const std::string& file, int64_t& time, int& index);
  // The hour number (yyyyMMddHH as an integer) of a Unix-millisecond time.
  static int64_t ToCompareNumber(int64_t timeStampMs);
  static std::string HourText(int64_t timeStampMs);
  static bool IsLogInHourTime(int64_t timeUtcMs, const std::string& timeSpan);
  // A uid that can name a player's folder: one plain path component.
  static bool IsUsableOwner(const Text& uid);
  // Main thread: the hour and the number of the next file, both kept in the preferences.
  static void GenerateNextFileName(std::string& logTimeSpan, int& logTimeSpanIndex);

  static const std::shared_ptr<Core::IQMLogger>& s_logger();

  const std::shared_ptr<QMLogReceiver> logReceiver = std::make_shared<QMLogReceiver>();
  const base::CancelSource cts;
  std::atomic<bool> isWorkerRunning = false;
  Whole<std::string> writingFileName;
  Whole<std::shared_ptr<QMSignal>> loginStatuesChangeTrigger{QMSignal::Make()};
  Whole<std::shared_ptr<QMSignal>> flushToFileTrigger;  // null while no file is open
  Whole<std::shared_ptr<QMSignal>> uploadFilesTrigger{QMSignal::Make(true)};
  const std::shared_ptr<QMSignal> forceUploadAllLogsTrigger = QMSignal::Make();
  Whole<Text> gamePlayerUID, gamePlatform, gameEnvironment;
  std::atomic<int64_t> uploadTimeStart = 0, uploadTimeEnd = 0;

  // The writer's task once started; the upload loop's.
  base::Task<> writerTask() const;
  base::Task<> uploadTask() const;

 private:
  QMLogManager() = default;

  void RunOnMainThread(std::function<void()> action) const;
  void OnPause(bool paused);

  // The writer.
  base::Task<> WorkerLoop(base::CancelToken cancellationToken);
  base::Task<> WriteFiles(base::CancelToken token);
  std::string GetOrCreateDirectory(const std::string& path);
  base::Task<> DeleteExpiredAndEmptyLogFilesAsync(std::string logDir, base::CancelToken token);
  void DeleteIfExpiredOrEmpty(const std::string& file, int64_t keepAfterTimeNumValue);
  void DeleteLogFileForReason(const std::string& file, const std::string& reason);
  base::Task<Text> EvalOwnerPlayerUID();
  void MoveAllNoOwnerLogFilesToDirectory(const std::string& logDir, const std::string& uidDir);
  bool MoveLogFile(const std::string& file, const std::string& folder, const char* message);
  // Under the file lock: every queued entry into the open file. False when no file is open.
  bool WriteQueuedEntries(bool& outOfHour);
  // Under the file lock: one entry, scrambled through the writer's buffer.
  void WriteLogMessage(const std::string& text);
  void CloseWritingFile();

  // The uploader.
  base::Task<> CheckUploadWorkerLoop(base::CancelToken token);
  base::Task<> UploadPass(base::CancelToken token);
  base::Task<bool> UploadSingleLogFileAsync(Text uid, std::string file,
                                            base::CancelToken cancellationToken);

  base::Ref<Core::CorVaneLifecycleObserver> _lifecycle;
  uint64_t _pauseHandler = 0, _quitHandler = 0;
  MainThreadRunner _runOnMainThread;
  TokenSource _accessToken;
  std::optional<QMLoggerConfig::Key> _key;

  // What the writer and Destroy share.
  std::mutex _fileLock;
  QMLogFile _file;
  std::string _fileHour;
  std::string _buffer;
  bool _destroyed = false;

  mutable std::mutex _tasksLock;
  base::Task<> _writerTask, _uploadTask;
};

}  // namespace QuenMoor::CorVane::Logger
