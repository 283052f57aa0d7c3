#include "corvane/logger/qm_log_receiver.h"

#include "corvane/core/time/qm_time_utils.h"

namespace QuenMoor::CorVane::Logger {

QMLogReceiver::QMLogReceiver()
    : logEntryPool(std::make_shared<Core::ConstructorFactory<QMLogEntry>>(), 1, 100) {
  logEntryPool.SetOnRecycleProcessor(&QMLogEntry::OnRecycle);
}

QMLogReceiver::~QMLogReceiver() { StopReceiveing(); }

void QMLogReceiver::StartReceiving() {
  if (isReceiving()) return;
  _listener = base::Log::OnMessage().Add([this](const base::LogEntry& entry) {
    OnLogMessageReceived(entry.text, entry.trace, entry.level);
  });
}

void QMLogReceiver::StopReceiveing() {
  if (!isReceiving()) return;
  base::Log::OnMessage().Remove(std::exchange(_listener, 0));
}

void QMLogReceiver::OnLogMessageReceived(const std::string& logString,
                                         const std::string& stackTrace, base::LogLevel type) {
  if (_receivedMessageSize.load(std::memory_order_relaxed) > kMaxQueuedBytes) return;
  std::shared_ptr<QMLogEntry> entry = logEntryPool.Retrive();
  entry->logTimeUtcMs = Core::QMTimeUtils::CurrentUnixMs();
  std::string& text = entry->logMessage;
  const bool traced = type == base::LogLevel::Error || type == base::LogLevel::Exception;
  text.reserve(logString.size() + (traced ? stackTrace.size() + 2 : 1));
  text.append(logString);
  if (traced) {
    text.push_back('\n');
    text.append(stackTrace);
  }
  text.push_back('\n');
  entry->logMessageSize = static_cast<int>(text.size());
  const int size = entry->logMessageSize;
  receivedLogMessages.Enqueue(std::move(entry));
  _receivedMessageSize.fetch_add(size, std::memory_order_relaxed);
}

bool QMLogReceiver::DequeueLogEntry(int64_t& logTimeUtcMs, std::string& logMessage,
                                    int& logMessageSize) {
  std::shared_ptr<QMLogEntry> entry;
  if (!receivedLogMessages.TryDequeue(entry)) {
    logTimeUtcMs = 0;
    logMessage.clear();
    logMessageSize = 0;
    return false;
  }
  _receivedMessageSize.fetch_sub(entry->logMessageSize, std::memory_order_relaxed);
  logTimeUtcMs = entry->logTimeUtcMs;
  logMessage = entry->logMessage;
  logMessageSize = entry->logMessageSize;
  logEntryPool.Recycle(std::move(entry));
  return true;
}

}  // namespace QuenMoor::CorVane::Logger
