// The transport of each client type.
#include "runtime/net/net_stream_interfaces.h"
#include "runtime/net/socket_client.h"

namespace Framework {

std::shared_ptr<INetStreamClientImpl> CreateTransport(ClientType type) {
  switch (type) {
    case ClientType::TCP:
      return std::make_shared<SocketClient>();
    default:
      return nullptr;
  }
}

}  // namespace Framework
