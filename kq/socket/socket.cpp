#include "kq/socket/socket.h"

#include <algorithm>

#include "kq/core/gid.h"
#include "kq/log/logging.h"
#include "kq/text/address_util.h"
#include "kq/timer/timer.h"
#include "platform/net/client_socket.h"

namespace kq {
namespace {

// A busy peer cannot hold a frame for longer than this many receives.
constexpr int kReceivesPerTick = 64;
// Chunks beyond this are freed when they come back, so that a burst does not stay in memory.
constexpr size_t kPoolSize = 64;
constexpr int32_t kDefaultChunkSize = 4096;

constexpr std::string_view kTimedOut = "Connection timed out";
constexpr std::string_view kWouldBlock = "Resource temporarily unavailable";
constexpr std::string_view kClosedByPeer = "the peer closed the connection";

}  // namespace

std::shared_ptr<Socket> Socket::TCP() { return std::make_shared<Socket>(ProtocolType::TCP); }

std::shared_ptr<Socket> Socket::UDP() { return std::make_shared<Socket>(ProtocolType::UDP); }

Socket::Socket(ProtocolType type) : _type(type) {}

// The loop's callback keeps a connected socket alive, so only an idle one, or one whose timers
// were all reset, ends here.
Socket::~Socket() = default;

bool Socket::MayConnect() {
  if (isConnecting) {
    Changed({GID::SOCKET_CONNECT_FAILURE, GID::SOCKET_REASON_CONNECTING});
    return false;
  }
  if (Connection) {
    Changed({GID::SOCKET_CONNECT_FAILURE, GID::SOCKET_REASON_CONNECTED});
    return false;
  }
  return true;
}

void Socket::Connect(const std::string& url) {
  if (!MayConnect()) return;
  // Bytes that a peer's close left for Retrieve belong to that connection, not to this one.
  Close(false);
  isConnecting = true;
  Resolve(std::static_pointer_cast<Socket>(shared_from_this()), _attempt, url).LogFailure();
}

void Socket::Connect(const std::string& ip, int port) {
  if (!MayConnect()) return;
  Close(false);
  isConnecting = true;
  ConnectTo(ip, port);
}

base::Task<> Socket::Resolve(std::shared_ptr<Socket> self, uint64_t attempt, std::string url) {
  std::optional<std::string> address;
  std::optional<std::string> failure;
  try {
    address = co_await Util::GetIPAddress(url);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Disconnected, and perhaps connecting elsewhere, while the lookup ran.
  if (self->_attempt != attempt) co_return;
  if (failure) {
    self->FailAttempt(*failure);
  } else if (!address) {
    self->isConnecting = false;
    self->Changed({GID::SOCKET_CONNECT_FAILURE, GID::SOCKET_REASON_PARSE});
  } else {
    self->ConnectTo(*address, Util::GetPort(url));
  }
}

void Socket::ConnectTo(const std::string& address, int port) {
  _ipAddress = address;
  _port = port;
  // The platform takes 16 bits, and 65536 must not become port 0.
  if (port < 0 || port > 65535) return FailAttempt("port out of range: " + std::to_string(port));
  net::SocketOptions options;
  options.noDelay = NoDelay;
  options.sendBufferSize = SendBufferSize;
  options.receiveBufferSize = ReceiveBufferSize;
  std::shared_ptr<net::ClientSocket> connection;
  try {
    connection = net::ClientSocket::Connect(
        _type == ProtocolType::TCP ? net::SocketProtocol::Tcp : net::SocketProtocol::Udp, address,
        static_cast<uint16_t>(port), options);
  } catch (const net::SocketError& error) {
    return FailAttempt(error.what());
  }
  Connection = connection;
  _applied = {Blocking, SendTimeout, ReceiveTimeout,
              ReceiveBufferSize > 0 ? ReceiveBufferSize : kDefaultChunkSize};
  _silence = 0;
  _sendStall = 0;
  StartLoop(connection);
}

void Socket::StartLoop(const std::shared_ptr<net::ClientSocket>& connection) {
  const auto self = std::static_pointer_cast<Socket>(shared_from_this());
  const auto loop = Util::Loop(
      base::Function([self, connection](double elapsed) { self->Tick(connection, elapsed); }));
  if (!loop) return FailAttempt("no timer module ticks the socket");
  _loop = loop;
  // A reset of the timers ends the connection quietly, rather than leaving it unpolled.
  loop->Catch(
      [weak = std::weak_ptr<Socket>(self), weakLoop = std::weak_ptr<Timer>(loop)](const Reason&) {
        const auto socket = weak.lock();
        const auto stopped = weakLoop.lock();
        if (socket && stopped && socket->_loop.lock() == stopped) socket->Disconnect();
      });
}

void Socket::Tick(const std::shared_ptr<net::ClientSocket>& connection, double elapsed) {
  if (Connection != connection) return;
  if (isConnecting) return EndAttempt(connection);
  if (!Flush(elapsed)) return;
  Receive(connection, elapsed);
}

void Socket::EndAttempt(const std::shared_ptr<net::ClientSocket>& connection) {
  std::optional<std::string> failure;
  try {
    if (!connection->PollConnect()) return;
  } catch (const net::SocketError& error) {
    failure = error.what();
  }
  isConnecting = false;
  if (!failure && !connection->IsConnected()) failure = "connect unknow error";
  if (failure) return FailAttempt(*failure);
  _silence = 0;
  Changed({GID::SOCKET_CONNECT_SUCCESS});
}

void Socket::Send(const base::Bytes& data) {
  if (!IsConnected()) return;
  // An empty datagram is a message of its own; an empty write to a stream is nothing.
  if (data.empty() && _type == ProtocolType::TCP) return;
  _unsent.push_back(data);
  Flush(0);
}

bool Socket::Flush(double elapsed) {
  if (_unsent.empty()) return true;
  const auto connection = Connection;
  bool moved = false;
  while (!_unsent.empty()) {
    const std::string_view rest = std::string_view(_unsent.front()).substr(_unsentOffset);
    std::optional<size_t> sent;
    try {
      sent = connection->Send(rest);
    } catch (const net::SocketError& error) {
      Fail(error.what());
      return false;
    }
    if (!sent) break;
    moved = true;
    // A datagram goes whole; a stream may take part of the bytes.
    if (_type == ProtocolType::UDP || *sent >= rest.size()) {
      _unsent.pop_front();
      _unsentOffset = 0;
    } else {
      _unsentOffset += *sent;
    }
  }
  // A non-blocking socket fails where a blocking one would have waited.
  if (!_unsent.empty() && !_applied.blocking) {
    Fail(std::string(kWouldBlock));
    return false;
  }
  if (_unsent.empty() || moved) {
    _sendStall = 0;
    return true;
  }
  _sendStall += elapsed;
  if (_applied.sendTimeout > 0 && _sendStall >= _applied.sendTimeout) {
    Fail(std::string(kTimedOut));
    return false;
  }
  return true;
}

void Socket::Receive(const std::shared_ptr<net::ClientSocket>& connection, double elapsed) {
  bool heard = false;
  for (int i = 0; i < kReceivesPerTick; ++i) {
    if (!_chunk) _chunk = TakeChunk();
    net::ClientSocket::Received received;
    try {
      received = connection->Receive(_chunk->Bytes);
    } catch (const net::SocketError& error) {
      return Fail(error.what());
    }
    using Status = net::ClientSocket::ReceiveStatus;
    if (received.status == Status::NoData) break;
    heard = true;
    if (received.status == Status::Closed) {
      Close(true);
      return Changed({GID::SOCKET_DISCONNECTED, std::string(kClosedByPeer)});
    }
    if (received.datagramSize > received.size) {
      Util::Warn("socket datagram of {0} bytes cut to {1}", received.datagramSize, received.size);
    }
    // An empty datagram keeps the chunk for the next receive.
    if (received.size > 0) {
      _chunk->Size = static_cast<int32_t>(received.size);
      caches.push_back(std::move(*_chunk));
      _chunk.reset();
    }
  }
  if (heard) {
    _silence = 0;
    return;
  }
  _silence += elapsed;
  if (_applied.receiveTimeout > 0 && _silence >= _applied.receiveTimeout) {
    Fail(std::string(kTimedOut));
  }
}

std::optional<base::Bytes> Socket::Retrieve() {
  size_t total = 0;
  for (const auto& chunk : caches) total += static_cast<size_t>(chunk.Size);
  base::Bytes joined;
  joined.reserve(total);
  while (!caches.empty()) {
    SocketDataCache chunk = std::move(caches.front());
    caches.pop_front();
    joined.append(chunk.Bytes.data(), static_cast<size_t>(chunk.Size));
    Recycle(std::move(chunk));
  }
  if (joined.empty()) return std::nullopt;
  return joined;
}

bool Socket::IsConnected() const {
  return Connection && !isConnecting && Connection->IsConnected();
}

void Socket::Disconnect() { Close(false); }

void Socket::Close(bool keepReceived) {
  ++_attempt;
  if (Connection) {
    Connection->Close();
    Connection.reset();
  }
  if (const auto loop = _loop.lock()) {
    _loop.reset();
    loop->Stop();
  }
  isConnecting = false;
  _ipAddress.reset();
  _port = 0;
  _unsent.clear();
  _unsentOffset = 0;
  if (keepReceived) return;
  while (!caches.empty()) {
    Recycle(std::move(caches.front()));
    caches.pop_front();
  }
}

void Socket::FailAttempt(const std::string& message) {
  Disconnect();
  Changed({GID::SOCKET_CONNECT_FAILURE, GID::SOCKET_REASON_UNKNOWN, message});
}

void Socket::Fail(const std::string& message) {
  Disconnect();
  Changed({GID::SOCKET_DISCONNECTED, message});
}

void Socket::Changed(base::List arguments) {
  Dispatch(GID::e_socket_changed, std::move(arguments));
}

SocketDataCache Socket::TakeChunk() {
  while (!cachePool.empty()) {
    SocketDataCache chunk = std::move(cachePool.front());
    cachePool.pop_front();
    // A chunk of an earlier buffer size is not reused.
    if (chunk.Bytes.size() == static_cast<size_t>(_applied.chunkSize)) {
      chunk.Size = 0;
      return chunk;
    }
  }
  return SocketDataCache(_applied.chunkSize);
}

void Socket::Recycle(SocketDataCache chunk) {
  if (cachePool.size() < kPoolSize) cachePool.push_back(std::move(chunk));
}

}  // namespace kq
