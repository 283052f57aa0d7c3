// What the runtime's transfers and connections leave in the statistics queue.
#pragma once

#include <vector>

#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/proto/struct.pb.h"

// Takes every queued network event, oldest first; other records are dropped.
inline std::vector<Quenmoor::Corvane::Proto::NetworkEvent> TakeQueuedNetworkEvents() {
  namespace NetStat = QuenMoor::CorVane::NetStat;
  std::vector<Quenmoor::Corvane::Proto::NetworkEvent> events;
  while (const auto record = NetStat::MsgQueue::Instance()->Shift()) {
    if (record->recordType != Quenmoor::Corvane::Proto::RecordTypeNetworkEvent) continue;
    std::lock_guard lock(*record->lock);
    events.push_back(static_cast<Quenmoor::Corvane::Proto::NetworkEvent&>(*record->message));
  }
  return events;
}
