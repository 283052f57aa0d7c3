// The other ends of a KCP transport in a test: a UDP socket on loopback whose datagrams the test
// reads and answers, and a relay that loses, reorders and duplicates datagrams on their way to a
// server. Both are driven by the test's steps, on its thread.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/net/kcp_engine.h"

namespace kcp_test {

inline sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}

// A non-blocking UDP socket bound to a free port of loopback.
class UdpPort {
 public:
  UdpPort() : _fd(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0) {
      throw std::system_error(errno, std::generic_category(), "bind");
    }
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
  }
  ~UdpPort() { ::close(_fd); }
  UdpPort(const UdpPort&) = delete;
  UdpPort& operator=(const UdpPort&) = delete;

  int Port() const { return _port; }
  // The next datagram and where it came from, or nothing.
  std::optional<std::string> Receive(sockaddr_in* from = nullptr) {
    char buffer[65536];
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    const ssize_t count =
        ::recvfrom(_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &size);
    if (count < 0) return std::nullopt;
    if (from) *from = sender;
    return std::string(buffer, static_cast<size_t>(count));
  }
  void SendTo(const sockaddr_in& to, std::string_view bytes) {
    ::sendto(_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }

 private:
  int _fd;
  int _port = 0;
};

inline uint32_t Now() { return static_cast<uint32_t>(base::Clock::UptimeMilliseconds()); }

// A KCP end on a UDP port: it learns the conversation from the first datagram and then reads,
// acknowledges and answers like a server would, but only while `answering` is on.
class KcpPeer {
 public:
  explicit KcpPeer(net::KcpOptions options = {.interval = 10, .congestionControl = false})
      : _options(options) {}

  int Port() const { return _socket.Port(); }
  // Takes what has arrived, when answering; counts every datagram.
  void Pump() {
    if (!answering) return;
    while (auto datagram = _socket.Receive(&_client)) {
      ++datagrams;
      if (!_engine) {
        uint32_t conv = 0;
        std::memcpy(&conv, datagram->data(), sizeof conv);
        _engine = std::make_unique<net::KcpEngine>(
            conv, [this](std::string_view bytes) { _socket.SendTo(_client, bytes); }, _options);
        _engine->Update(Now());
      }
      _engine->Input(*datagram);
    }
    if (!_engine) return;
    for (int size; (size = _engine->PeekSize()) > 0;) {
      std::string message(static_cast<size_t>(size), '\0');
      _engine->Recv(message);
      received += message;
    }
    _engine->Update(Now());
  }
  // The next datagram as it came, without answering it.
  std::optional<std::string> Raw() { return _socket.Receive(&_client); }
  void Send(std::string_view bytes) {
    _engine->Send(bytes);
    _engine->Flush();
  }

  bool answering = true;
  int datagrams = 0;
  std::string received;

 private:
  net::KcpOptions _options;
  UdpPort _socket;
  sockaddr_in _client{};
  std::unique_ptr<net::KcpEngine> _engine;
};

// Carries datagrams between one client and a server: a share is lost, a share goes twice, and a
// share is held back until the next pump, behind those that came after it.
class LossyRelay {
 public:
  struct Faults {
    double drop = 0.2, duplicate = 0.1, reorder = 0.2;
  };
  LossyRelay(int serverPort, uint64_t seed, Faults faults)
      : _server(Loopback(serverPort)), _random(seed), _faults(faults) {}

  int Port() const { return _front.Port(); }
  void Pump() {
    auto lateToServer = std::exchange(_heldToServer, {});
    auto lateToClient = std::exchange(_heldToClient, {});
    sockaddr_in from{};
    while (auto datagram = _front.Receive(&from)) {
      _client = from;
      Carry(*datagram, _back, _server, _heldToServer);
    }
    while (auto datagram = _back.Receive()) {
      if (_client) Carry(*datagram, _front, *_client, _heldToClient);
    }
    for (const std::string& datagram : lateToServer) _back.SendTo(_server, datagram);
    if (_client) {
      for (const std::string& datagram : lateToClient) _front.SendTo(*_client, datagram);
    }
  }
  int dropped = 0, duplicated = 0, reordered = 0;

 private:
  void Carry(const std::string& datagram, UdpPort& through, const sockaddr_in& to,
             std::vector<std::string>& held) {
    if (_random.NextDouble() < _faults.drop) {
      ++dropped;
      return;
    }
    const int copies = _random.NextDouble() < _faults.duplicate ? 2 : 1;
    duplicated += copies - 1;
    for (int i = 0; i < copies; ++i) {
      if (_random.NextDouble() < _faults.reorder) {
        held.push_back(datagram);
        ++reordered;
      } else {
        through.SendTo(to, datagram);
      }
    }
  }

  UdpPort _front, _back;  // towards the client, towards the server
  sockaddr_in _server;
  std::optional<sockaddr_in> _client;
  base::Random _random;
  Faults _faults;
  std::vector<std::string> _heldToServer, _heldToClient;
};

}  // namespace kcp_test
