// A client socket that never holds the thread: the connection attempt, sends and receives each
// answer at once, so that a caller on the main thread polls them once a frame. TCP streams and
// connected UDP sockets, to numeric IPv4 and IPv6 addresses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/types/errors.h"

namespace net {

enum class SocketProtocol { Tcp, Udp };

struct SocketOptions {
  bool noDelay = true;  // TCP only: no coalescing of small sends
  // Bytes; 0 or less keeps the system's own.
  int sendBufferSize = 0;
  int receiveBufferSize = 0;
};

// A failure of the system's socket, with the system's text ("Connection refused").
class SocketError : public base::Error {
 public:
  using Error::Error;
};

class ClientSocket {
 public:
  // Starts the attempt. Throws SocketError when the address is not numeric or the system refuses
  // at once.
  static std::unique_ptr<ClientSocket> Connect(SocketProtocol protocol, const std::string& address,
                                               uint16_t port, const SocketOptions& options);
  ClientSocket(const ClientSocket&) = delete;
  ClientSocket& operator=(const ClientSocket&) = delete;
  ~ClientSocket();

  // False while the attempt is under way, true once it has ended; throws its failure. After it
  // has ended, IsConnected tells whether the system holds the socket connected.
  bool PollConnect();
  bool IsConnected() const { return _connected; }

  enum class ReceiveStatus {
    Data,    // `size` bytes, possibly 0 for an empty datagram
    NoData,  // nothing has arrived yet
    Closed,  // the TCP peer closed its side cleanly
  };
  struct Received {
    ReceiveStatus status = ReceiveStatus::NoData;
    size_t size = 0;
    // A datagram longer than the buffer loses the rest; this is its length before it did.
    size_t datagramSize = 0;
  };
  // One system receive into the buffer: for UDP one datagram. Throws SocketError.
  Received Receive(std::span<char> buffer);

  // The count that the system took, or nothing when it has no room now. A datagram goes whole or
  // not at all. Throws SocketError.
  std::optional<size_t> Send(std::string_view bytes);

  // Shuts both directions down when connected, then closes. Idempotent.
  void Close();

 private:
  ClientSocket(int descriptor, SocketProtocol protocol) : _fd(descriptor), _protocol(protocol) {}

  int _fd = -1;
  SocketProtocol _protocol;
  bool _pending = true;  // the attempt has not ended
  bool _connected = false;
};

}  // namespace net
