/*
 * Echoes frames over KCP from a single UDP socket and a single server thread. Each datagram goes
 * to the conversation of its sender, whose engine puts the messages together again; whole frames
 * found in them are sent back through the same engine. A timer updates the engines between
 * datagrams, so that resends go out and dead conversations are dropped. Everything but the atomic
 * counters belongs to the server's thread once it runs, and Stop posts its work there.
 */
#include "tools/dev-server/kcp_echo.h"

#include <array>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/base/system/clock.h"
#include "platform/net/kcp_engine.h"

namespace devserver {
namespace asio = boost::asio;
using asio::ip::udp;

namespace {

constexpr size_t kHeader = 16;
constexpr auto kTick = std::chrono::milliseconds(5);  // real time between the engines' updates

// Cut to 32 bits, so the value wraps around after about 49.7 days of uptime.
uint32_t Now() { return static_cast<uint32_t>(base::Clock::UptimeMilliseconds()); }

// What the client's transport uses, so that both ends resend and acknowledge alike.
net::KcpOptions Options() {
  return {.interval = 10, .fastResend = 2, .congestionControl = false, .ackImmediately = true};
}

// The engine's output callback refers to the socket, so a conversation must not outlive it. The
// peer is copied, because State::sender is overwritten by the next datagram.
struct Conversation {
  Conversation(uint32_t conv, udp::socket& socket, const udp::endpoint& peer)
      : engine(
            conv,
            [&socket, peer](std::string_view datagram) {
              boost::system::error_code ignored;  // a lost datagram is resent
              socket.send_to(asio::buffer(datagram.data(), datagram.size()), peer, 0, ignored);
            },
            Options()) {
    // KCP does not flush before its first update, and Take flushes as soon as the first datagram
    // is in.
    engine.Update(Now());
  }

  // Echoes the whole frames received so far; false for bytes that are no frame.
  bool EchoFrames(std::atomic<long>& echoed) {
    // Takes out every message that is complete. Message borders need not be frame borders, so the
    // bytes are joined in `pending` and cut into frames below; a partial frame stays there for the
    // next call.
    for (int size; (size = engine.PeekSize()) > 0;) {
      std::string message(static_cast<size_t>(size), '\0');
      engine.Recv(message);
      pending += message;
    }
    size_t position = 0;
    while (pending.size() - position >= kHeader) {
      const char* header = pending.data() + position;
      if (header[0] != 'B' || header[1] != 'M') return false;
      int32_t length = 0;
      std::memcpy(&length, header + 2, 4);  // loopback hosts are little-endian
      if (length < 0) return false;
      const size_t frame = kHeader + static_cast<size_t>(length);
      if (pending.size() - position < frame) break;
      engine.Send(std::string_view(pending).substr(position, frame));
      ++echoed;
      position += frame;
    }
    pending.erase(0, position);
    return true;
  }

  net::KcpEngine engine;
  std::string pending;
  bool refused = false;  // sent something that is no frame: acknowledged, never echoed
};

}  // namespace

struct KcpEcho::State : std::enable_shared_from_this<State> {
  asio::io_context context;
  udp::socket socket{context};
  asio::steady_timer timer{context};
  std::thread thread;
  std::map<udp::endpoint, std::unique_ptr<Conversation>> conversations;  // the server's thread
  std::array<char, 65536> datagram;
  udp::endpoint sender;
  std::atomic<int> begun = 0;
  std::atomic<long> echoed = 0;
  int port = 0;
  // Nothing sets it back to false.
  bool stopped = false;  // the server's thread: no handler starts new work after this

  void Receive() {
    socket.async_receive_from(
        asio::buffer(datagram), sender,
        [self = shared_from_this()](boost::system::error_code error, size_t size) {
          // Closing the socket completes this receive with an error. Without the check the handler
          // would start another receive each time, and run() would never return. Any other error
          // only skips the datagram.
          if (self->stopped) return;
          if (!error) self->Take(std::string_view(self->datagram.data(), size));
          self->Receive();
        });
  }

  void Take(std::string_view bytes) {
    // Too short to hold a segment's header, which begins with the conversation's id.
    if (bytes.size() < net::KcpHeader::kSize) return;
    uint32_t conv = 0;
    std::memcpy(&conv, bytes.data(), 4);
    auto& conversation = conversations[sender];
    // If the address had conversation 7 and now sends id 8, the engine and the pending bytes of 7
    // are dropped and `begun` rises by one.
    if (!conversation || conversation->engine.Conv() != conv) {
      conversation = std::make_unique<Conversation>(conv, socket, sender);
      ++begun;
    }
    if (conversation->engine.Input(bytes) < 0) return;
    if (!conversation->refused && !conversation->EchoFrames(echoed)) conversation->refused = true;
    // Sends acknowledgements and echoes now and not at the next tick. A refused conversation is
    // flushed too, so its client still gets its acknowledgements.
    conversation->engine.Flush();
  }

  void Tick() {
    timer.expires_after(kTick);
    timer.async_wait([self = shared_from_this()](boost::system::error_code) {
      if (self->stopped) return;
      const uint32_t now = Now();
      // A client that has gone stops acknowledging; its conversation ends once the engine
      // gives up on it.
      std::erase_if(self->conversations, [&](auto& entry) {
        // The update comes first, as it is what lets the engine find out that its peer no longer
        // answers.
        entry.second->engine.Update(now);
        return entry.second->engine.IsDead();
      });
      self->Tick();
    });
  }
};

KcpEcho::KcpEcho() : _state(std::make_shared<State>()) {}
KcpEcho::~KcpEcho() {
  try {
    Stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the KCP echo did not stop: %s\n", error.what());
  }
}

int KcpEcho::Start(int port) {
  const udp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));
  _state->socket.open(endpoint.protocol());
  boost::system::error_code error;
  _state->socket.bind(endpoint, error);
  if (error) throw std::runtime_error("the KCP game server cannot listen: " + error.message());
  _state->port = _state->socket.local_endpoint().port();
  // Both put work into the context before the thread runs it; without work run() would return at
  // once.
  _state->Receive();
  _state->Tick();
  _state->thread = std::thread([state = _state] { state->context.run(); });
  return _state->port;
}

void KcpEcho::Stop() {
  if (!_state->thread.joinable()) return;
  asio::post(_state->context, [state = _state] {
    // Set before the cancel and the close, whose aborted handlers then return without starting new
    // work. With none left, run() ends and the join below returns.
    state->stopped = true;
    boost::system::error_code ignored;
    state->timer.cancel();
    state->socket.close(ignored);
    state->conversations.clear();
  });
  _state->thread.join();
}

int KcpEcho::Port() const { return _state->port; }
int KcpEcho::Conversations() const { return _state->begun; }
long KcpEcho::Echoed() const { return _state->echoed; }

}  // namespace devserver
