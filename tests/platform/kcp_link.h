// Two KCP engines joined by an in-process relay that loses, delays, reorders and duplicates
// datagrams, on a clock that the test advances.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/data/random.h"
#include "platform/net/kcp_engine.h"

namespace kcp_test {

// The configuration that the long connection's transport uses.
inline net::KcpOptions TransportOptions() {
  return {.interval = 30, .fastResend = 2, .congestionControl = false, .ackImmediately = true};
}

struct Faults {
  double drop = 0;        // share of datagrams lost
  double duplicate = 0;   // share of datagrams delivered twice
  uint32_t maxDelay = 0;  // milliseconds; each datagram takes a random delay up to this
};

// One direction of the relay.
class Relay {
 public:
  Relay(Faults faults, uint64_t seed) : _faults(faults), _random(seed) {}

  void Carry(std::string_view datagram, uint32_t now) {
    if (_random.NextDouble() < _faults.drop) return;
    const int copies = _random.NextDouble() < _faults.duplicate ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
      const auto delay = static_cast<uint32_t>(_random.Range(0, int(_faults.maxDelay) + 1));
      _inFlight.push_back({now + delay, _order++, std::string(datagram)});
    }
    ++carried;
  }

  // Hands the datagrams that are due to the engine, earliest first.
  void Deliver(uint32_t now, net::KcpEngine& to) {
    std::sort(_inFlight.begin(), _inFlight.end(), [](const auto& a, const auto& b) {
      return a.due != b.due ? net::Before(a.due, b.due) : a.order < b.order;
    });
    size_t due = 0;
    while (due < _inFlight.size() && !net::Before(now, _inFlight[due].due)) ++due;
    std::vector<InFlight> ready(_inFlight.begin(), _inFlight.begin() + ptrdiff_t(due));
    _inFlight.erase(_inFlight.begin(), _inFlight.begin() + ptrdiff_t(due));
    for (const InFlight& datagram : ready) to.Input(datagram.bytes);
  }

  size_t carried = 0;

 private:
  struct InFlight {
    uint32_t due;
    uint64_t order;
    std::string bytes;
  };
  Faults _faults;
  base::Random _random;
  std::vector<InFlight> _inFlight;
  uint64_t _order = 0;
};

class Link {
 public:
  Link(const net::KcpOptions& options, Faults faults, uint64_t seed, uint32_t start = 0)
      : now(start),
        _toB(faults, seed),
        _toA(faults, seed + 1),
        a(
            7, [this](std::string_view d) { _toB.Carry(d, now); }, options),
        b(7, [this](std::string_view d) { _toA.Carry(d, now); }, options) {}

  void Step(uint32_t milliseconds = 10) {
    now += milliseconds;
    _toB.Deliver(now, b);
    _toA.Deliver(now, a);
    a.Update(now);
    b.Update(now);
  }

  uint32_t now;

 private:
  Relay _toB, _toA;

 public:
  net::KcpEngine a, b;
};

// Every complete message waiting in the engine.
inline std::vector<std::string> Drain(net::KcpEngine& engine) {
  std::vector<std::string> messages;
  for (int size; (size = engine.PeekSize()) >= 0;) {
    std::string message(size_t(size), '\0');
    if (engine.Recv(message) != size) break;
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace kcp_test
