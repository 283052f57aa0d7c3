#include "runtime/net/udp_session.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/log.h"
#include "platform/net/client_socket.h"
#include "platform/net/kcp_engine.h"
#include "platform/net/tcp_stream.h"

namespace Tarnwick {
namespace {

constexpr size_t kLargestDatagram = 65536;
constexpr int kDatagramsPerReceive = 1024;

// The long connection's configuration; the rest are the engine's defaults (an MTU of 1,400,
// windows of 32, a first time-out of 200 ms that never falls below 100, dead after 10 sends).
net::KcpOptions Configuration() {
  return {.interval = UDPSession::kUpdateInterval,
          .fastResend = UDPSession::kFastResend,
          .congestionControl = false,
          .sendWindow = UDPSession::kSendWindow,
          .maxRto = UDPSession::kLongestResend,
          .ackImmediately = true};
}

// From 1 up to, not including, 2^31 - 1; the server learns it from the first segment.
uint32_t NewConversationId() {
  thread_local base::Random random;
  return static_cast<uint32_t>(random.Range(1, INT_MAX));
}

}  // namespace

UDPSession::UDPSession() : _datagram(kLargestDatagram) { _buffer.reserve(kFirstCapacity); }

UDPSession::~UDPSession() = default;

uint32_t UDPSession::Now() {
  // The engine's counters wrap, so the low 32 bits of the uptime serve.
  return static_cast<uint32_t>(base::Clock::UptimeMilliseconds());
}

bool UDPSession::IsConnected() const {
  std::lock_guard lock(_mutex);
  return _socket && _socket->IsConnected();
}

void UDPSession::Connect(const std::string& host, int port) {
  const std::optional<std::string> address = net::ParseIpLiteral(host);
  if (!address) throw net::SocketError("not an IP address: " + host);
  if (port < 1 || port > 65535) throw net::SocketError("no such port: " + std::to_string(port));
  auto socket = net::ClientSocket::Connect(net::SocketProtocol::Udp, *address,
                                           static_cast<uint16_t>(port), {});
  // A datagram socket is connected as soon as the system has taken the address.
  socket->PollConnect();
  std::lock_guard lock(_mutex);
  _socket = std::move(socket);
  _kcp = std::make_unique<net::KcpEngine>(
      NewConversationId(), [this](std::string_view datagram) { RawSend(datagram); },
      Configuration());
  // Gives the engine its clock, so that a send flushes at once rather than after an update.
  _lastHeard = Now();
  _kcp->Update(_lastHeard);
  EmptyBuffer();
}

int UDPSession::Send(const char* data, size_t index, size_t length) {
  std::lock_guard lock(_mutex);
  if (!_socket || !_kcp) return -1;
  if (_kcp->WaitingToSend() >= kSendWindow) return 0;
  const int taken = _kcp->Send(std::string_view(data + index, length));
  if (!WriteDelay || _kcp->WaitingToSend() >= kSendWindow) _kcp->Flush();
  return taken;
}

int UDPSession::Recv(char* data, size_t index, size_t length) {
  std::lock_guard lock(_mutex);
  // Datagrams are taken until a message is complete or none is left, so that acknowledgements
  // and fragments do not each cost the reader a frame; a flood still lets go of the lock.
  for (int datagrams = 0; datagrams < kDatagramsPerReceive; ++datagrams) {
    if (_read < _write) {
      const size_t count = std::min({_write - _read, length, size_t{INT_MAX}});
      std::memcpy(data + index, _buffer.data() + _read, count);
      _read += count;
      if (_read == _write) EmptyBuffer();
      return static_cast<int>(count);
    }
    if (!_socket || !_kcp) return -1;
    net::ClientSocket::Received received;
    try {
      received = _socket->Receive(_datagram);
    } catch (const net::SocketError& failure) {
      // A peer that is not there yet answers each datagram with a refusal; the engine resends.
      base::Log::Info(std::string("[UDPSession] ") + failure.what());
      return -1;
    }
    if (received.status == net::ClientSocket::ReceiveStatus::NoData) return 0;
    if (received.size == 0) continue;
    _lastHeard = Now();
    const int input = _kcp->Input(std::string_view(_datagram.data(), received.size));
    if (input < 0) return input;
    TakeMessages();
  }
  return 0;
}

void UDPSession::TakeMessages() {
  for (int size; (size = _kcp->PeekSize()) > 0;) {
    const size_t needed = _write + static_cast<size_t>(size);
    if (_buffer.size() < needed) _buffer.resize(std::max(needed, _buffer.size() * 2));
    const int moved = _kcp->Recv(std::span<char>(_buffer.data() + _write, size_t(size)));
    if (moved <= 0) break;
    _write += static_cast<size_t>(moved);
  }
}

void UDPSession::Update() {
  std::lock_guard lock(_mutex);
  if (_socket && _kcp) _kcp->Update(Now());
}

bool UDPSession::IsDead() const {
  std::lock_guard lock(_mutex);
  // The counters wrap, so the difference is taken in their own width.
  return _kcp && _kcp->IsDead() && Now() - _lastHeard >= kSilenceOfAGonePeer;
}

void UDPSession::Close() {
  std::lock_guard lock(_mutex);
  if (_socket) _socket->Close();
  _socket.reset();
  _kcp.reset();
  EmptyBuffer();
}

uint32_t UDPSession::Conv() const {
  std::lock_guard lock(_mutex);
  return _kcp ? _kcp->Conv() : 0;
}

void UDPSession::RawSend(std::string_view datagram) {
  if (!_socket) return;
  try {
    // No room in the system's buffer loses the datagram, as the network may; the engine resends.
    _socket->Send(datagram);
  } catch (const net::SocketError&) {  // NOLINT(bugprone-empty-catch)
    // The same for a refusal of a peer that is not there yet: the receive side reports it.
  }
}

}  // namespace Tarnwick
