// The runtime description of statistics: how the network is reached, the device's language,
// culture and time zone, and the game's player. It heads every statistics file and realtime
// stream, goes with each login, and follows each change of network or player.
#pragma once

#include <memory>

#include "corvane/proto/messages.h"
#include "platform/base/tasks/task.h"

namespace QuenMoor::CorVane::NetStat {

class DeviceInfoCollector {
 public:
  // Built on the main thread, moving there first when called elsewhere.
  static base::Task<std::shared_ptr<Quenmoor::Corvane::Proto::RuntimeInfo>> GetRuntimeInfo();
  // The whole hours of a zone offset, toward zero: +5:30 gives 5, -3:30 gives -3.
  static int32_t WholeHours(int offsetMinutes) { return offsetMinutes / 60; }
};

}  // namespace QuenMoor::CorVane::NetStat
