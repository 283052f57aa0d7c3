#include "corvane/netstat/proto_extensions.h"

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/proto/struct.pb.h"
#include "platform/net/name_lookup.h"
#include "platform/net/uri.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

// A failed lookup leaves no trace but the empty address, which the writer waits for in vain.
base::Task<> LookUpAddress(std::shared_ptr<SharedNetworkEvent> event, std::string host) {
  Core::QMStopWatch watch;
  watch.Start();
  std::vector<std::string> addresses;
  try {
    addresses = co_await net::LookUpHost(host);
  } catch (const std::exception&) {
    co_return;
  }
  watch.Stop();
  for (const std::string& address : addresses) {
    if (!net::IsIPv4Literal(address)) continue;
    event->With([&](Proto::NetworkEvent& fields) {
      fields.set_srvip(address);
      fields.set_dnsresolvetime(watch.GetLastTaskTimeMillis());
    });
    co_return;
  }
}

}  // namespace

void ProtoExtensions::SetUrlInfo(const std::shared_ptr<SharedNetworkEvent>& event,
                                 const std::string& url) {
  if (!event) throw base::NullError("SetUrlInfo needs an event");
  std::string text = Proto::ValidText(url);
  net::AbsoluteUri uri;
  try {
    uri = net::AbsoluteUri::Parse(url);
  } catch (...) {
    event->With([&](Proto::NetworkEvent& fields) { fields.set_url(std::move(text)); });
    throw;
  }
  const bool named = uri.hostKind == net::AbsoluteUri::HostKind::Dns;
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_url(std::move(text));
    fields.set_prototype(uri.scheme);
    // Any other host is its own address: an IP literal, or something no lookup would resolve.
    if (!named) fields.set_srvip(uri.host);
    fields.set_srvdomain(std::move(uri.host));
  });
  if (named) {
    Core::AsyncUtils::RunOnMainThread([event, host = event->With([](Proto::NetworkEvent& fields) {
      return fields.srvdomain();
    })] { LookUpAddress(event, host); });
  }
}

}  // namespace QuenMoor::CorVane::NetStat
