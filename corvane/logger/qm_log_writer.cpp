// The writer loop of the log manager and its tidying of the log folders.
#include <algorithm>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/logger/qm_log_manager.h"
#include "corvane/logger/qm_waits.h"
#include "platform/base/system/files.h"
#include "platform/engine/device/preferences.h"

namespace QuenMoor::CorVane::Logger {
namespace {

using Core::AsyncUtils;
using Core::QMTimeUtils;
using engine::Preferences;

std::vector<std::string> LogFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (std::string& path : base::files::List(folder)) {
    if (base::paths::Extension(path) == ".q7" && base::files::IsFile(path)) {
      found.push_back(std::move(path));
    }
  }
  return found;
}

std::string FileNameOf(const std::string& hour, int index) {
  return hour + "_" + (index < 10 ? "0" : "") + std::to_string(index) + ".q7";
}

}  // namespace

base::Task<> QMLogManager::WorkerLoop(base::CancelToken cancellationToken) {
  const auto self = shared_from_this();
  s_logger()->Event("worker start");
  bool cancelled = false;
  try {
    co_await WriteFiles(cancellationToken);
  } catch (const base::Cancelled&) {
    cancelled = true;
  } catch (...) {
    CloseWritingFile();
    throw;
  }
  if (cancelled) {
    // What is queued still goes into the open file before it closes.
    CloseWritingFile();
    s_logger()->Info("Task cancelled");
  }
  s_logger()->Event("worker end");
}

base::Task<> QMLogManager::WriteFiles(base::CancelToken token) {
  const std::string logDir = GetOrCreateDirectory(QMLoggerConfig::LOG_STORAGE_DIR());
  co_await DeleteExpiredAndEmptyLogFilesAsync(logDir, token);
  Text owner = co_await EvalOwnerPlayerUID();
  if (owner) {
    MoveAllNoOwnerLogFilesToDirectory(logDir,
                                      GetOrCreateDirectory(base::paths::Join(logDir, *owner)));
  }

  while (isWorkerRunning && !token.IsCancelled()) {
    std::string hour;
    int index = 0;
    co_await AsyncUtils::BgThreadRunOnMainThreadTemporarily(
        [&hour, &index] { GenerateNextFileName(hour, index); });
    if (hour.empty() || index > kMaxFilesPerHour) {
      co_await SecondsOnPool(10, token);
      continue;
    }
    const Text player = gamePlayerUID.Load();
    if (IsUsableOwner(player) && player != owner) owner = player;

    const std::string name = FileNameOf(hour, index);
    const std::string folder =
        owner ? GetOrCreateDirectory(base::paths::Join(logDir, *owner)) : logDir;
    const std::string path = base::paths::Join(folder, name);
    // Made first, so that a flush asked for while the file opens is not lost.
    flushToFileTrigger.Store(QMSignal::Make());
    writingFileName.Store(name);
    s_logger()->Event("Start writing to " + path);
    {
      std::lock_guard lock(_fileLock);
      if (_destroyed) co_return;
      _file.Open(path);
      _fileHour = hour;
    }
    bool moveMark = false;

    for (;;) {
      const auto flush = flushToFileTrigger.Load();
      bool outOfHour = false;
      uint64_t length = 0;
      {
        std::lock_guard lock(_fileLock);
        length = _file.length();
      }
      if (logReceiver->receivedMessageCount() >= kFlushEntryCount ||
          length + static_cast<uint64_t>(logReceiver->receivedMessageSize()) >= kMaxFileBytes ||
          flush->IsRaised() || token.IsCancelled()) {
        s_logger()->Debug("flushing");
        if (!WriteQueuedEntries(outOfHour)) co_return;  // Destroy has closed the file
        if (flush->IsRaised()) flushToFileTrigger.Store(QMSignal::Make());
        std::lock_guard lock(_fileLock);
        length = _file.length();
      }
      if (outOfHour) {
        s_logger()->Event("stop writing due to out of time span");
        break;
      }
      if (length >= kMaxFileBytes) {
        s_logger()->Event("stop writing due to out of file size limit");
        break;
      }
      if (token.IsCancelled()) {
        s_logger()->Event("stop writing due to cancel requested");
        break;
      }
      const auto login = loginStatuesChangeTrigger.Load();
      const auto flushing = flushToFileTrigger.Load();
      co_await FirstOnPool({login->Wait(), flushing->Wait(), SecondsOnPool(1, token)});
      if (login->IsRaised()) {
        loginStatuesChangeTrigger.Store(QMSignal::Make());
        const Text uid = gamePlayerUID.Load();
        // A logout meanwhile, or a uid that names no folder, leaves the owner as it is.
        if (IsUsableOwner(uid) && owner != uid) {
          if (!owner) moveMark = true;
          owner = uid;
          s_logger()->Event("stop writing due to login user change");
          break;
        }
      }
    }

    {
      std::lock_guard lock(_fileLock);
      if (_destroyed) co_return;
      _file.Close();
    }
    writingFileName.Store("");
    s_logger()->Info("writing done. " + path);
    std::string finished = path;
    if (moveMark) {
      const std::string target = GetOrCreateDirectory(base::paths::Join(logDir, *owner));
      if (MoveLogFile(path, target, "Move writing file "))
        finished = base::paths::Join(target, name);
    }
    if (base::files::IsFile(finished) && base::files::Size(finished) == 0) {
      base::files::Remove(finished);
    }
    flushToFileTrigger.Store(nullptr);
    co_await NextFrameOnPool(token);
  }
}

bool QMLogManager::WriteQueuedEntries(bool& outOfHour) {
  std::lock_guard lock(_fileLock);
  if (_destroyed || !_file.IsOpen()) return false;
  int64_t time = 0;
  std::string text;
  int size = 0;
  while (logReceiver->DequeueLogEntry(time, text, size)) {
    if (!IsLogInHourTime(time, _fileHour)) outOfHour = true;
    WriteLogMessage(text);
  }
  _file.Flush();
  return true;
}

void QMLogManager::WriteLogMessage(const std::string& text) {
  if (!_key) return;  // without a key nothing is written
  _file.Write(text, _buffer, *_key);
}

void QMLogManager::CloseWritingFile() {
  bool outOfHour = false;
  try {
    WriteQueuedEntries(outOfHour);
  } catch (const std::exception& error) {
    s_logger()->Warn("The last log lines were not all written", error);
  }
  std::lock_guard lock(_fileLock);
  _file.Close();
  writingFileName.Store("");
}

std::string QMLogManager::GetOrCreateDirectory(const std::string& path) {
  if (!base::files::IsFolder(path)) {
    s_logger()->Info("Create directory " + path);
    base::files::CreateFolders(path);
  }
  return path;
}

base::Task<> QMLogManager::DeleteExpiredAndEmptyLogFilesAsync(std::string logDir,
                                                              base::CancelToken token) {
  const int64_t limit = ToCompareNumber(QMTimeUtils::CurrentUnixMs() - kKeepMs);
  std::vector<std::string> files;
  for (const std::string& folder : base::files::ListFolders(logDir)) {
    for (std::string& file : LogFilesIn(folder)) files.push_back(std::move(file));
  }
  for (std::string& file : LogFilesIn(logDir)) files.push_back(std::move(file));
  for (const std::string& file : files) {
    DeleteIfExpiredOrEmpty(file, limit);
    co_await NextFrameOnPool(token);
  }
}

void QMLogManager::DeleteIfExpiredOrEmpty(const std::string& file, int64_t keepAfterTimeNumValue) {
  if (base::files::Size(file) == 0) return DeleteLogFileForReason(file, "empty");
  int64_t time = 0;
  int index = 0;
  if (ParseLoggerFileName(base::paths::FileName(file), time, index) &&
      time < keepAfterTimeNumValue) {
    DeleteLogFileForReason(file, "expired");
  }
}

void QMLogManager::DeleteLogFileForReason(const std::string& file, const std::string& reason) {
  s_logger()->Event("Delete " + reason + " log file -> " + file);
  base::files::Remove(file);
  RunOnMainThread([key = PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ + base::paths::FileName(file)] {
    Preferences::DeleteKey(key);
  });
}

base::Task<QMLogManager::Text> QMLogManager::EvalOwnerPlayerUID() {
  Text uid = gamePlayerUID.Load();
  if (!uid || uid->empty()) {
    s_logger()->Info("player not logged in.");
    co_await AsyncUtils::BgThreadRunOnMainThreadTemporarily(
        [&uid] { uid = Preferences::GetString(PERSIST_KEY_LAST_LOGIN_PLAYER_UID); });
    if (!uid || uid->empty()) co_return std::nullopt;
    s_logger()->Info("use last login player uid -> " + *uid);
  }
  if (!IsUsableOwner(uid)) {
    s_logger()->Warn("The player uid " + *uid + " names no folder; its lines stay in Logs");
    co_return std::nullopt;
  }
  co_return uid;
}

void QMLogManager::MoveAllNoOwnerLogFilesToDirectory(const std::string& logDir,
                                                     const std::string& uidDir) {
  for (const std::string& file : LogFilesIn(logDir)) MoveLogFile(file, uidDir, "Move log file: ");
}

bool QMLogManager::MoveLogFile(const std::string& file, const std::string& folder,
                               const char* message) {
  const std::string target = base::paths::Join(folder, base::paths::FileName(file));
  s_logger()->Event(message + file + " -> " + target);
  if (MoveWithoutReplacing(file, target)) return true;
  s_logger()->Warn("A log file " + target + " exists already; " + file + " stays where it is");
  return false;
}

}  // namespace QuenMoor::CorVane::Logger
