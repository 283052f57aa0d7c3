#include "corvane/core/corvane_core.h"
#include "corvane/netstat/connection_stat_bindings.h"
#include "corvane/netstat/corvane_netstat.h"
#include "corvane/netstat/net_stat4_long_conn.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::NetStat {

void DescribeCorVaneNetStat(base::Registry& types) {
  using P = NetStatPlugin;
  using Text = const std::optional<std::string>&;
  types.Include(Core::DescribeCorVaneCore);
  types.Include(DescribeConnectionStats);
  types.Include([](base::Registry& netstat) {
    // The log-server hooks are the plugin base's, which take the messages encoded.
    netstat.Class<P, Core::QMPlugin>("QuenMoor.CorVane.NetStat.NetStatPlugin")
        .Constructor()
        .Method("Initialize", &P::Initialize)
        .Method("Destroy", &P::Destroy)
        .Method("OnStartUp", &P::OnStartUp)
        .Method("OnUpdate", &P::OnUpdate)
        .Method("OnApplicationFocus", &P::OnApplicationFocus)
        .Names("focusState")
        .Method("OnApplicationPause", &P::OnApplicationPause)
        .Names("pauseStatus")
        .Static("GetLongConnectionStat", &P::GetLongConnectionStat)
        .Static("GetShortConnectionStat", &P::GetShortConnectionStat)
        .Method("OnGamePlayerLogin", &P::OnGamePlayerLogin)
        .Names("uid, extraParams")
        .Method("OnGamePlayerLogout", &P::OnGamePlayerLogout)
        .Method("LogEventBegin", &P::LogEventBegin)
        .Names("evtName")
        .Method("LogEventEnd", &P::LogEventEnd)
        .Names("evtName")
        .Method("LogEvent", static_cast<void (P::*)(Text)>(&P::LogEvent))
        .Names("evtName")
        .Method("LogEvent", static_cast<void (P::*)(Text, int64_t)>(&P::LogEvent))
        .Names("evtName, value")
        .Method("LogEvent", static_cast<void (P::*)(Text, Text)>(&P::LogEvent))
        .Names("evtName, value")
        .Method("LogEvent", static_cast<void (P::*)(Text, Text, int64_t)>(&P::LogEvent))
        .Names("evtName, strValue, numValue")
        .Method("LogSuccEvent", &P::LogSuccEvent)
        .Names("evtName")
        .Method("LogErrorEvent", &P::LogErrorEvent)
        .Names("evtName")
        .Constant("VERSION_NAME", std::string(P::VERSION_NAME))
        .Constant("VERSION_CODE", P::VERSION_CODE);
  });
}

}  // namespace QuenMoor::CorVane::NetStat
