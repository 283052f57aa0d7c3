// Any bytes as a script of two KCP engines on a faulty path: the script drops, duplicates,
// reorders and delivers their datagrams, passes time, sends, reads, and may forge datagrams of
// its own; the options come from the first bytes. Whatever happens, the engines stay inside their
// buffers, send only well-formed datagrams of their MTU, and, unless forged datagrams were taken,
// each reads a prefix of what the other sent, in order, and all of it once the path heals.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "platform/net/kcp_engine.h"

namespace {

class Script {
 public:
  Script(const uint8_t* data, size_t size) : _bytes(reinterpret_cast<const char*>(data), size) {}
  bool Ended() const { return _bytes.empty(); }
  uint8_t Byte() {
    if (_bytes.empty()) return 0;
    const auto value = static_cast<uint8_t>(_bytes.front());
    _bytes.remove_prefix(1);
    return value;
  }
  std::string_view Take(size_t count) {
    const std::string_view part = _bytes.substr(0, count);
    _bytes.remove_prefix(part.size());
    return part;
  }

 private:
  std::string_view _bytes;
};

void CheckDatagram(std::string_view datagram, uint32_t mtu) {
  if (datagram.empty() || datagram.size() > mtu) std::abort();
  while (!datagram.empty()) {
    const auto header = net::ReadHeader(datagram);
    if (!header || header->conv != 1) std::abort();
    if (header->cmd < net::KcpCommand::Push || header->cmd > net::KcpCommand::WindowTell) {
      std::abort();
    }
    datagram.remove_prefix(net::KcpHeader::kSize);
    if (header->len > datagram.size()) std::abort();
    datagram.remove_prefix(header->len);
  }
}

// The byte at a position of the stream that each side sends.
char StreamByte(uint64_t position, char side) {
  return char(position * 131 + (position >> 8) + side);
}

struct Side {
  Side(char name, const net::KcpOptions& options)
      : name(name),
        mtu(options.mtu),
        engine(
            1,
            [this](std::string_view d) {
              CheckDatagram(d, mtu);
              outbox.emplace_back(d);
            },
            options) {}

  void Send(size_t size) {
    std::string payload(size, '\0');
    for (char& c : payload) c = StreamByte(sent++, name);
    if (engine.Send(payload) != int(size)) std::abort();
  }
  // Reads everything complete and checks it against the other side's stream.
  void Read(const Side& from, bool forged) {
    std::string buffer;
    for (int size; (size = engine.PeekSize()) >= 0;) {
      if (size == 0) std::abort();  // empty messages are dropped, never handed out
      buffer.resize(size_t(size));
      if (size > 1 && engine.Recv(std::span(buffer.data(), size_t(size) - 1)) != -2) std::abort();
      if (engine.Recv(buffer) != size) std::abort();
      for (char c : buffer) {
        if (!forged && (received >= from.sent || c != StreamByte(received, from.name))) {
          std::abort();
        }
        ++received;
      }
    }
    if (engine.Recv(buffer) != -1) std::abort();
  }

  char name;
  uint32_t mtu;
  uint64_t sent = 0, received = 0;
  std::deque<std::string> outbox;  // datagrams on their way to the other side
  net::KcpEngine engine;
};

// Hands on, drops, duplicates or swaps the next datagram on the way to `to`.
void Relay(Side& from, Side& to, uint8_t action) {
  if (from.outbox.empty()) return;
  switch (action % 4) {
    case 0:
      to.engine.Input(from.outbox.front());
      [[fallthrough]];
    case 1:
      from.outbox.pop_front();
      break;
    case 2:
      to.engine.Input(from.outbox.front());
      break;
    default:
      if (from.outbox.size() > 1) std::swap(from.outbox[0], from.outbox[1]);
  }
}

// Delivers everything on time until both streams have arrived whole. Ten minutes without
// progress, beyond the longest time-out and probe wait, is a stall.
void Settle(Side& a, Side& b, uint32_t now) {
  uint32_t progressAt = now;
  uint64_t arrived = 0;
  while (a.received < b.sent || b.received < a.sent) {
    while (!a.outbox.empty() || !b.outbox.empty()) {
      Relay(a, b, 0);
      Relay(b, a, 0);
    }
    a.Read(b, false);
    b.Read(a, false);
    if (a.received + b.received > arrived) {
      arrived = a.received + b.received;
      progressAt = now;
    } else if (net::Distance(progressAt, now) > 10 * 60 * 1000) {
      std::abort();
    }
    now = std::min(a.engine.Check(now + 1), b.engine.Check(now + 1),
                   [](uint32_t x, uint32_t y) { return net::Before(x, y); });
    a.engine.Update(now);
    b.engine.Update(now);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Script script(data, size);
  const uint8_t flags = script.Byte();
  const net::KcpOptions options{.noDelay = (flags & 1) != 0,
                                .interval = 10u + script.Byte(),
                                .fastResend = uint32_t{flags} >> 5u,
                                .congestionControl = (flags & 2) != 0,
                                .sendWindow = 1u + script.Byte() % 64,
                                .receiveWindow = 1u + script.Byte() % 64,
                                .mtu = 50u + script.Byte() * 8u,
                                .deadLink = 1u + script.Byte() % 20,
                                .ackImmediately = (flags & 4) != 0};
  // The peer's own receive window, so that messages longer than it arrive there too.
  net::KcpOptions peerOptions = options;
  peerOptions.receiveWindow = 1u + script.Byte() % 64;
  Side a('a', options), b('b', peerOptions);
  bool forged = false;
  uint32_t now = 0xfffff000u + flags;  // the clock wraps early in a long script
  while (!script.Ended()) {
    const uint8_t op = script.Byte();
    switch (op % 6) {
      case 0: {
        const size_t length = script.Byte() | size_t{script.Byte()} << 8;
        forged = true;
        a.engine.Input(script.Take(length));
        break;
      }
      case 1:
        now += script.Byte() * 3u;
        a.engine.Update(now);
        b.engine.Update(now);
        if (net::Before(a.engine.Check(now), now)) std::abort();
        break;
      case 2:
        (op & 8 ? b : a).Send(script.Byte() * 37u);
        break;
      case 3:
        Relay(a, b, op >> 3);
        break;
      case 4:
        Relay(b, a, op >> 3);
        break;
      default:
        a.Read(b, forged);
        b.Read(a, forged);
    }
    if (a.outbox.size() > 4096 || b.outbox.size() > 4096) return 0;  // keeps memory small
  }
  if (!forged) Settle(a, b, now);
  return 0;
}
