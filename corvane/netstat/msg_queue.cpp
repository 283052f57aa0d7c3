/*
 * Each add checks the switch, wraps the message as a record, stamps it with the uptime where its
 * type has a stamp, and hands it to Append, which logs it and puts it at the tail. Shift takes
 * from the head. Both ends work under one lock and refresh the lock-free count before releasing
 * it.
 */
#include "corvane/netstat/msg_queue.h"

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/proto/struct.pb.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

template <class T>
std::shared_ptr<T> Checked(std::shared_ptr<T> message) {
  if (!message) throw base::NullError("A statistics record needs a message");
  return message;
}

}  // namespace

std::shared_ptr<MsgQueue> MsgQueue::Instance() {
  return Core::QMSingleton::GetInstance<MsgQueue>();
}

MsgQueue::MsgQueue() : _logger(Core::QMLogger::GetLogger<MsgQueue>()->WithPrefixTag("CorVane")) {}

void MsgQueue::AddNetworkEvent(std::shared_ptr<SharedNetworkEvent> event) {
  // The switch is read before the message is checked, so a null is ignored while statistics are
  // off and throws while they are on.
  if (!NetStatConfig::IsStatEnabled()) return;
  AddStamped(MsgToWrite::From(Checked(std::move(event))), "Queue -> NetworkEvent:");
}

void MsgQueue::AddNetworkEvent(const Proto::NetworkEvent& event) {
  if (!NetStatConfig::IsStatEnabled()) return;
  // The copy gets a holder of its own, so changes the caller makes to its event afterwards do not
  // reach the queued record.
  auto shared = SharedNetworkEvent::Make();
  *shared->event = event;
  AddStamped(MsgToWrite::From(shared), "Queue -> NetworkEvent:");
}

void MsgQueue::AddNetworkStat(std::shared_ptr<Proto::NetworkStat> stat) {
  if (!NetStatConfig::IsStatEnabled()) return;
  AddStamped(MsgToWrite::From(Checked(std::move(stat))), "Queue -> NetworkStat:");
}

void MsgQueue::AddNetworkStat(const Proto::NetworkStat& stat) {
  if (!NetStatConfig::IsStatEnabled()) return;
  AddStamped(MsgToWrite::From(std::make_shared<Proto::NetworkStat>(stat)), "Queue -> NetworkStat:");
}

void MsgQueue::AddAppEvent(std::shared_ptr<Proto::AppEvent> event) {
  if (!NetStatConfig::IsStatEnabled()) return;
  AddStamped(MsgToWrite::From(Checked(std::move(event))), "Queue -> AppEvent:");
}

void MsgQueue::AddAppEvent(const Proto::AppEvent& event) {
  if (!NetStatConfig::IsStatEnabled()) return;
  AddStamped(MsgToWrite::From(std::make_shared<Proto::AppEvent>(event)), "Queue -> AppEvent:");
}

void MsgQueue::AddRuntimeInfo(std::shared_ptr<Proto::RuntimeInfo> info) {
  if (!NetStatConfig::IsStatEnabled()) return;
  Append(MsgToWrite::From(Checked(std::move(info))), "Queue -> RuntimeInfo:");
}

void MsgQueue::UnshiftRuntimeInfo(std::shared_ptr<Proto::RuntimeInfo> info) {
  if (!NetStatConfig::IsStatEnabled()) return;
  Append(MsgToWrite::From(Checked(std::move(info))), "Unshift -> RuntimeInfo:");
}

// The stamp is set before the queue's lock is taken, so two producers may be queued in the other
// order than their stamps.
void MsgQueue::AddStamped(std::shared_ptr<MsgToWrite> record, const char* label) {
  record->SetTimeStamp(Core::QMTimeUtils::GetUptime());
  Append(std::move(record), label);
}

void MsgQueue::Append(std::shared_ptr<MsgToWrite> record, const char* label) {
  // The text form is made before the queue's lock is taken: the record is not yet shared with the
  // consumer, and a lookup that shares it takes the record's own lock.
  _logger->Debug([&] { return label + record->Text(); });
  std::lock_guard lock(_lock);
  // One record goes for each one that comes, so the size stays at 10000 once it is reached.
  if (DataToWrite.size() >= kCapacity) {
    DataToWrite.pop_front();
    // Warns at the first drop, then at the 1001st and the 2001st, so a stalled consumer does not
    // flood the log.
    if (_dropped++ % 1000 == 0) {
      _logger->Warn("The statistics queue is full; its oldest records are dropped");
    }
  }
  DataToWrite.push_back(std::move(record));
  _count = DataToWrite.size();
}

std::shared_ptr<MsgToWrite> MsgQueue::Shift() {
  std::lock_guard lock(_lock);
  if (DataToWrite.empty()) return nullptr;
  auto record = std::move(DataToWrite.front());
  DataToWrite.pop_front();
  _count = DataToWrite.size();
  return record;
}

}  // namespace QuenMoor::CorVane::NetStat
