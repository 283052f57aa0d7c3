#include "corvane/logger/qm_log_manager.h"

#include <charconv>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/logger/qm_logger_config.h"
#include "platform/base/system/files.h"
#include "platform/engine/device/preferences.h"

namespace QuenMoor::CorVane::Logger {

using Core::QMTimeUtils;
using engine::Preferences;

const std::shared_ptr<Core::IQMLogger>& QMLogManager::s_logger() {
  static const auto logger = Core::QMLogger::GetLogger("QMLogManager")->WithPrefixTag("CorVane");
  return logger;
}

std::shared_ptr<QMLogManager> QMLogManager::Create(
    base::Ref<Core::CorVaneLifecycleObserver> lifecycle, MainThreadRunner runOnMainThread,
    TokenSource accessToken) {
  std::shared_ptr<QMLogManager> manager(new QMLogManager());
  manager->_lifecycle = std::move(lifecycle);
  manager->_runOnMainThread = std::move(runOnMainThread);
  manager->_accessToken = std::move(accessToken);
  manager->_buffer.resize(kBufferBytes);
  manager->_key = QMLoggerConfig::ScrambleKey();
  if (manager->_key) {
    manager->StartReceiving();
  } else {
    s_logger()->Error(
        "The setting corvaneLogger.scrambleKey is not 32 lower-case hexadecimal digits, so no "
        "log files are written");
  }
  const std::weak_ptr<QMLogManager> weak = manager;
  {
    std::lock_guard lock(manager->_tasksLock);
    manager->_uploadTask = Core::AsyncUtils::RunAsync(
        [manager, token = manager->cts.Token()] { return manager->CheckUploadWorkerLoop(token); });
  }
  if (auto* observer = manager->_lifecycle.Get()) {
    auto& lifecycleObserver = *observer;
    manager->_pauseHandler = lifecycleObserver.OnApplicationPauseEvent.Add([weak](bool paused) {
      if (const auto self = weak.lock()) self->OnPause(paused);
    });
    manager->_quitHandler = lifecycleObserver.OnApplicationQuitEvent.Add([weak] {
      if (const auto self = weak.lock()) self->FlushToFile();
    });
  }
  return manager;
}

QMLogManager::~QMLogManager() { logReceiver->StopReceiveing(); }

void QMLogManager::RunOnMainThread(std::function<void()> action) const {
  if (_runOnMainThread) {
    _runOnMainThread(std::move(action));
  } else {
    Core::AsyncUtils::RunOnMainThread(std::move(action));
  }
}

void QMLogManager::OnGamePlayerLogin(Text uid, Text platform, Text environment) {
  const bool changed = gamePlayerUID.Load() != uid;
  gamePlayerUID.Store(uid);
  gamePlatform.Store(platform);
  gameEnvironment.Store(environment);
  if (changed) loginStatuesChangeTrigger.Load()->Raise();
  RunOnMainThread([uid, platform, environment] {
    Preferences::Together([&] {
      Preferences::SetString(PERSIST_KEY_LAST_LOGIN_PLAYER_UID, uid.value_or(""));
      Preferences::SetString(PERSIST_KEY_LAST_LOGIN_PLATFORM, platform.value_or(""));
      Preferences::SetString(PERSIST_KEY_LAST_LOGIN_ENV, environment.value_or(""));
    });
  });
}

void QMLogManager::OnGamePlayerLogout() {
  gamePlayerUID.Store(std::nullopt);
  gamePlatform.Store(std::nullopt);
  gameEnvironment.Store(std::nullopt);
}

void QMLogManager::StartWorker() {
  if (!_key) return;  // already said why at creation
  if (isWorkerRunning.exchange(true)) return;
  std::lock_guard lock(_tasksLock);
  _writerTask = Core::AsyncUtils::RunAsync(
      [self = shared_from_this(), token = cts.Token()] { return self->WorkerLoop(token); });
}

void QMLogManager::StopWorker() {
  if (isWorkerRunning.exchange(false)) cts.Cancel();
}

void QMLogManager::StartReceiving() {
  // Without a key nothing is ever written, so nothing is kept for it either.
  if (!_key) return;
  if (!logReceiver->isReceiving()) logReceiver->StartReceiving();
}

void QMLogManager::StopReceiveing() {
  if (logReceiver->isReceiving()) logReceiver->StopReceiveing();
}

void QMLogManager::FlushToFile() {
  s_logger()->Debug("Flush");
  if (const auto trigger = flushToFileTrigger.Load()) trigger->Raise();
}

void QMLogManager::OnPause(bool paused) {
  if (paused) FlushToFile();
}

void QMLogManager::SetUploadWindow(int64_t start, int64_t end) {
  uploadTimeStart = start;
  uploadTimeEnd = end;
}

void QMLogManager::Destroy() {
  StopReceiveing();
  StopWorker();
  // Also when the writer never started: the upload loop ends with it.
  cts.Cancel();
  if (auto* observer = _lifecycle.Get()) {
    auto& lifecycleObserver = *observer;
    lifecycleObserver.OnApplicationPauseEvent.Remove(std::exchange(_pauseHandler, 0));
    lifecycleObserver.OnApplicationQuitEvent.Remove(std::exchange(_quitHandler, 0));
  }
  // The writer may be waiting for a frame that never comes, so what it would have written is
  // written here, into its file or, when it has none open, into a file of its own.
  std::lock_guard lock(_fileLock);
  if (_destroyed) return;
  _destroyed = true;
  if (!_key) return;
  try {
    if (!_file.IsOpen()) {
      if (logReceiver->receivedMessageCount() == 0) return;
      std::string hour;
      int index = 0;
      GenerateNextFileName(hour, index);
      Text owner = gamePlayerUID.Load();
      if (!owner || owner->empty())
        owner = Preferences::GetString(PERSIST_KEY_LAST_LOGIN_PLAYER_UID);
      std::string folder = QMLoggerConfig::LOG_STORAGE_DIR();
      if (IsUsableOwner(owner)) folder = base::paths::Join(folder, owner.value_or(""));
      base::files::CreateFolders(folder);
      const std::string name = hour + "_" + (index < 10 ? "0" : "") + std::to_string(index) + ".q7";
      _file.Open(base::paths::Join(folder, name));
      _fileHour = hour;
    }
    int64_t time = 0;
    std::string text;
    int size = 0;
    while (logReceiver->DequeueLogEntry(time, text, size)) WriteLogMessage(text);
    _file.Flush();
  } catch (const std::exception& error) {
    s_logger()->Warn("The last log lines were not all written", error);
  }
  _file.Close();
  writingFileName.Store("");
}

base::Task<> QMLogManager::writerTask() const {
  std::lock_guard lock(_tasksLock);
  return _writerTask;
}

base::Task<> QMLogManager::uploadTask() const {
  std::lock_guard lock(_tasksLock);
  return _uploadTask;
}

bool QMLogManager::ParseLoggerFileName(const std::string& file, int64_t& time, int& index) {
  time = 0;
  index = 0;
  const std::string stem = base::paths::Stem(file);
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t start = 0; start + 12 <= stem.size(); ++start) {
    size_t at = start;
    while (at < start + 10 && isDigit(stem[at])) ++at;
    if (at != start + 10 || stem[at] != '_' || !isDigit(stem[at + 1])) continue;
    size_t end = at + 1;
    while (end < stem.size() && isDigit(stem[end])) ++end;
    int64_t hour = 0;
    int number = 0;
    const char* text = stem.data();
    if (std::from_chars(text + start, text + at, hour).ec != std::errc()) continue;
    if (std::from_chars(text + at + 1, text + end, number).ec != std::errc()) continue;
    time = hour;
    index = number;
    return true;
  }
  return false;
}

std::string QMLogManager::HourText(int64_t timeStampMs) {
  return QMTimeUtils::UnixMsToDateTime(timeStampMs).Format("yyyyMMddHH");
}

int64_t QMLogManager::ToCompareNumber(int64_t timeStampMs) {
  return std::stoll(HourText(timeStampMs));
}

bool QMLogManager::IsLogInHourTime(int64_t timeUtcMs, const std::string& timeSpan) {
  return HourText(timeUtcMs) == timeSpan;
}

bool QMLogManager::IsUsableOwner(const Text& uid) { return uid && base::paths::IsPlainName(*uid); }

void QMLogManager::GenerateNextFileName(std::string& logTimeSpan, int& logTimeSpanIndex) {
  logTimeSpan = HourText(QMTimeUtils::CurrentUnixMs());
  if (Preferences::GetString(PERSIST_KEY_LOG_TIME_SPAN) == logTimeSpan) {
    logTimeSpanIndex = Preferences::GetInt(PERSIST_KEY_LOG_TIME_SPAN_INDEX).value_or(0) + 1;
  } else {
    Preferences::SetString(PERSIST_KEY_LOG_TIME_SPAN, logTimeSpan);
    logTimeSpanIndex = 1;
  }
  Preferences::SetInt(PERSIST_KEY_LOG_TIME_SPAN_INDEX, logTimeSpanIndex);
}

}  // namespace QuenMoor::CorVane::Logger
