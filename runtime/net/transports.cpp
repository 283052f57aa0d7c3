// The transport of each client type.
#include "runtime/net/kcp_client.h"
#include "runtime/net/net_stream_interfaces.h"
#include "runtime/net/socket_client.h"
#include "runtime/net/web_socket_client.h"

namespace Framework {

// Each call makes a new transport, held by a shared_ptr because SocketClient's Connect uses
// shared_from_this. A type outside the three cases gives null, so callers must check.
std::shared_ptr<INetStreamClientImpl> CreateTransport(ClientType type) {
  switch (type) {
    case ClientType::TCP:
      return std::make_shared<SocketClient>();
    case ClientType::WS:
      return std::make_shared<WebSocketClient>();
    case ClientType::KCP:
      return std::make_shared<KCPClient>();
    default:
      return nullptr;
  }
}

}  // namespace Framework
