// The one queue of statistics records: producers on any thread add records, and one consumer (the
// file writer or the realtime reporter) takes them oldest first. While statistics are off, every
// event, statistic and network event is dropped at the door. A record's time stamp is the device
// uptime at which it was queued.
//
//   MsgQueue::Instance()->AddAppEvent(event);
//   while (const auto record = queue->Shift()) co_await record->WriteTo(stream);
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "corvane/netstat/msg_to_write.h"

namespace QuenMoor::CorVane::Core {
class IQMLogger;
}

namespace QuenMoor::CorVane::NetStat {

class MsgQueue {
 public:
  // While no consumer runs, records would pile up for the life of the process; beyond this many
  // the oldest goes.
  static constexpr size_t kCapacity = 10000;

  static std::shared_ptr<MsgQueue> Instance();
  MsgQueue();

  // These stamp the record with the uptime, replacing what the producer put there, and queue it.
  // A network event that a lookup is still filling is shared with it; a plain one is copied.
  void AddNetworkEvent(std::shared_ptr<SharedNetworkEvent> event);
  void AddNetworkEvent(const Quenmoor::Corvane::Proto::NetworkEvent& event);
  void AddNetworkStat(std::shared_ptr<Quenmoor::Corvane::Proto::NetworkStat> stat);
  void AddNetworkStat(const Quenmoor::Corvane::Proto::NetworkStat& stat);
  void AddAppEvent(std::shared_ptr<Quenmoor::Corvane::Proto::AppEvent> event);
  void AddAppEvent(const Quenmoor::Corvane::Proto::AppEvent& event);
  // Runtime descriptions carry no time stamp. Both append at the tail; they differ in their log.
  // While statistics are off they too are dropped.
  void AddRuntimeInfo(std::shared_ptr<Quenmoor::Corvane::Proto::RuntimeInfo> info);
  void UnshiftRuntimeInfo(std::shared_ptr<Quenmoor::Corvane::Proto::RuntimeInfo> info);

  // A hint, read without the lock; Shift tells for sure.
  size_t count() const { return _count; }
  // The oldest record, now the caller's; null when the queue is empty.
  std::shared_ptr<MsgToWrite> Shift();

 private:
  void AddStamped(std::shared_ptr<MsgToWrite> record, const char* label);
  void Append(std::shared_ptr<MsgToWrite> record, const char* label);

  const std::shared_ptr<Core::IQMLogger> _logger;
  std::mutex _lock;
  std::deque<std::shared_ptr<MsgToWrite>> DataToWrite;
  std::atomic<size_t> _count = 0;
  uint64_t _dropped = 0;
};

}  // namespace QuenMoor::CorVane::NetStat
