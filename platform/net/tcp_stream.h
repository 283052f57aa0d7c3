// A TCP connection driven by the network thread: a timed connect, one read loop, and writes in
// the order they were asked for. Its events run on that thread, one at a time, and the read loop
// starts only after the connected event has returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/data/bytes.h"
#include "platform/base/tasks/task.h"
#include "platform/net/client_socket.h"

namespace net {

// Absent options keep the system's own.
struct TcpStreamOptions {
  std::optional<bool> noDelay;
  std::optional<int> receiveBufferSize;  // bytes
  std::optional<int> sendBufferSize;     // bytes
  std::optional<int> sendTimeout;        // milliseconds, the socket's own send time-out
  std::optional<int> receiveTimeout;     // milliseconds, the socket's own receive time-out
};

class TcpStream {
 public:
  struct Events {
    // Connected; the read loop begins once this returns.
    std::function<void()> connected;
    // The attempt failed or was not done in time; `timedOut` tells which.
    std::function<void(bool timedOut, const std::string& error)> connectFailed;
    // Bytes read; the buffer is the stream's again once this returns. What this throws ends the
    // read loop and goes to readFailed.
    std::function<void(const char* data, size_t size)> received;
    // The read loop has ended: a failure, the peer's close, or what `received` threw.
    std::function<void(const std::string& error)> readFailed;
    // When given, the peer's orderly close comes here instead of to readFailed.
    std::function<void()> peerClosed;
  };

  // Throws SocketError for an address that is not numeric.
  static std::shared_ptr<TcpStream> Create(const std::string& address, uint16_t port);
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;
  virtual ~TcpStream() = default;

  // Opens the socket with the options, then races the connect against the time-out. Throws
  // SocketError when an option cannot be applied; nothing is under way then.
  virtual void Connect(const TcpStreamOptions& options, double timeoutSeconds, Events events) = 0;
  // Ends once every byte is written; fails when the write does or the stream is closed first.
  virtual base::Task<> Write(base::Bytes bytes, size_t offset, size_t count) = 0;
  virtual bool IsConnected() const = 0;
  // Ends everything under way. No event starts after this returns; one running on the network
  // thread may still finish. Idempotent.
  virtual void Close() = 0;

 protected:
  TcpStream() = default;
};

// The address of a literal, IPv4 dotted or IPv6 with or without brackets, in its usual text form;
// nothing for anything else.
std::optional<std::string> ParseIpLiteral(const std::string& text);

}  // namespace net
