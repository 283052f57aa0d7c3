// Collects the messages of the engine's main-thread log in memory until the log writer takes them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "corvane/core/async/concurrent_queue.h"
#include "corvane/core/pool/qm_pool.h"
#include "platform/base/system/log.h"

namespace QuenMoor::CorVane::Logger {

// One captured message: the text as it goes into the file, line feeds included.
struct QMLogEntry {
  int64_t logTimeUtcMs = 0;
  std::string logMessage;
  int logMessageSize = 0;  // UTF-8 bytes

  void Clear() {
    logTimeUtcMs = 0;
    logMessage.clear();
    logMessageSize = 0;
  }
  static bool OnRecycle(QMLogEntry& entry) {
    entry.Clear();
    return true;
  }
};

class IQMLogReceiver {
 public:
  virtual ~IQMLogReceiver() = default;
  // Main thread only, as the engine's log event is.
  virtual void StartReceiving() = 0;
  virtual void StopReceiveing() = 0;
  virtual bool isReceiving() const = 0;
  virtual int receivedMessageSize() const = 0;
  virtual int receivedMessageCount() const = 0;
  // Any thread. The oldest entry, or false with 0, "" and 0.
  virtual bool DequeueLogEntry(int64_t& logTimeUtcMs, std::string& logMessage,
                               int& logMessageSize) = 0;
};

class QMLogReceiver : public IQMLogReceiver {
 public:
  // Beyond this much queued text, new messages are dropped until the writer catches up.
  static constexpr int kMaxQueuedBytes = 5 * 1024 * 1024;

  QMLogReceiver();
  ~QMLogReceiver() override;

  void StartReceiving() override;
  void StopReceiveing() override;
  bool isReceiving() const override { return _listener != 0; }
  int receivedMessageSize() const override { return _receivedMessageSize; }
  int receivedMessageCount() const override {
    return static_cast<int>(receivedLogMessages.Count());
  }
  bool DequeueLogEntry(int64_t& logTimeUtcMs, std::string& logMessage,
                       int& logMessageSize) override;

  // What the engine's log event calls, on the main thread.
  void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                            base::LogLevel type);

 private:
  std::atomic<int> _receivedMessageSize = 0;
  Core::ConcurrentQueue<std::shared_ptr<QMLogEntry>> receivedLogMessages;
  Core::QMPool<QMLogEntry> logEntryPool;
  uint64_t _listener = 0;  // the subscription while receiving
};

}  // namespace QuenMoor::CorVane::Logger
