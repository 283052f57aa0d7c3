#include "kq/socket/socket.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeSocket(base::Registry& types) {
  types.Enum<ProtocolType>("kq.ProtocolType",
                           {{"TCP", ProtocolType::TCP}, {"UDP", ProtocolType::UDP}});
  types.Class<Socket, EventDispatcher>("kq.Socket")
      .Static("TCP", &Socket::TCP)
      .Static("UDP", &Socket::UDP)
      .Field("NoDelay", &Socket::NoDelay)
      .Field("Blocking", &Socket::Blocking)
      .Field("SendTimeout", &Socket::SendTimeout)
      .Field("ReceiveTimeout", &Socket::ReceiveTimeout)
      .Field("SendBufferSize", &Socket::SendBufferSize)
      .Field("ReceiveBufferSize", &Socket::ReceiveBufferSize)
      .Property("Type", &Socket::Type)
      .Property("IPAddress", &Socket::IPAddress)
      .Property("Port", &Socket::Port)
      .Property("IsConnected", &Socket::IsConnected)
      .Property("IsDataReceived", &Socket::IsDataReceived)
      .Method("Connect", [](Socket& self, const std::string& url) { self.Connect(url); })
      .Names("url")
      .Method("Connect",
              [](Socket& self, const std::string& ip, int port) { self.Connect(ip, port); })
      .Names("ip, port")
      .Method("Disconnect", &Socket::Disconnect)
      .Method("Send", &Socket::Send)
      .Names("data")
      .Method("Retrieve", &Socket::Retrieve);
}

}  // namespace kq
