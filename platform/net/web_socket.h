// A WebSocket client for ws:// and wss:// addresses. Everything runs on one I/O thread that all
// sockets share; the events are called there, one at a time for a socket. TLS is verified against
// the system's certificates, or those of the setting net.caFile, and the server's name or IP.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/types/errors.h"

namespace net {

struct WebSocketEvents {
  std::function<void()> onOpen;
  // The peer closed the socket with a close frame; nothing follows.
  std::function<void(uint16_t code, std::string reason)> onClose;
  // The socket failed: lookup, connect, TLS, handshake or a broken stream; nothing follows.
  std::function<void(std::string reason)> onError;
  std::function<void(std::string bytes)> onBinary;
  std::function<void(std::string text)> onText;
};

// An address that is not an absolute ws:// or wss:// address.
class AddressError : public base::Error {
 public:
  using Error::Error;
};

class WebSocket {
 public:
  // Parses the address and keeps the events; nothing is sent before Open. Throws AddressError.
  WebSocket(std::string_view address, WebSocketEvents events);
  // Closes it, as Close does.
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Looks the host up, connects, shakes hands, and then calls onOpen or onError. Once only.
  void Open();
  // Between onOpen and the end of the socket. Any thread.
  bool IsOpen() const;
  // Queues one binary message; messages go in the order of these calls. Dropped unless open.
  void SendBinary(std::string bytes);
  // Ends the socket, politely when it is open. Once this returns, no event is called any more,
  // and none is running unless this is called from inside one. Any thread; idempotent.
  void Close();

  class Session;  // opaque outside the implementation

 private:
  std::shared_ptr<Session> _session;
};

}  // namespace net
