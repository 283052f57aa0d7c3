#include "corvane/netstat/device_info_collector.h"

#include "corvane/core/async/awaiters.h"
#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/clock.h"
#include "platform/base/tasks/threads.h"
#include "platform/engine/device/application.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

Proto::NetworkType TypeOf(engine::Reachability reachability) {
  switch (reachability) {
    case engine::Reachability::LocalNetwork:
      return Proto::NetworkTypeWifi;
    case engine::Reachability::CarrierData:
      return Proto::NetworkTypeMobile;
    default:
      return Proto::NetworkTypeNone;
  }
}

}  // namespace

base::Task<std::shared_ptr<Proto::RuntimeInfo>> DeviceInfoCollector::GetRuntimeInfo() {
  if (!base::IsMainThread()) co_await Core::Awaiters::WaitForMainThread();
  auto info = std::make_shared<Proto::RuntimeInfo>();
  info->set_networktype(TypeOf(Core::QMNetworkWatcher::Instance()->internetReachability()));
  info->set_mobilenetworktype(0);
  const engine::DeviceSettings& device = engine::Application::Facts();
  info->set_language(Proto::ValidText(device.language));
  info->set_locale(Proto::ValidText(device.locale));
  info->set_timezone(WholeHours(base::Clock::StandardZoneOffsetMinutes()));
  info->set_gameuid(Proto::ValidText(NetStatPlugin::PlayerID().value_or("")));
  co_return info;
}

}  // namespace QuenMoor::CorVane::NetStat
