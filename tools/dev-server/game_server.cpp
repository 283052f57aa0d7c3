/*
 * Runs an echo server over TCP on one network thread that drives an io_context. Each accepted
 * connection becomes a Session, which reads chunks, cuts whole frames out of them and queues them
 * to be written back. Sessions and their list are touched only on that thread, so they need no
 * lock; calls from other threads are posted to it, and only the counters are atomic. Start gives
 * the context its first work before the thread runs, and Stop closes everything so that the thread
 * runs out of work and can be joined.
 */
#include "tools/dev-server/game_server.h"

#include <fcntl.h>

#include <array>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace devserver {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr size_t kHeader = 16;

// One connection. Its pending read and write handlers hold the shared pointers that keep it alive,
// so it goes away by itself once it is closed and those handlers have finished.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::atomic<long>& echoed)
      : _socket(std::move(socket)), _echoed(echoed) {}

  void Start() { Read(); }
  void Write(std::string bytes) {
    // Only one async_write may be under way on the socket, or the bytes of two frames could mix. A
    // size of 1 after the push means that nothing was being written; otherwise the handler in
    // WriteFront goes on to the new entry.
    _writes.push_back(std::move(bytes));
    if (_writes.size() == 1) WriteFront();
  }
  void Close() {
    // Closing makes the outstanding read and write finish with an error, and their handlers call
    // Close again. That second call changes nothing, as the errors are ignored.
    boost::system::error_code ignored;
    _socket.shutdown(tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
  }
  bool IsOpen() const { return _socket.is_open(); }

 private:
  void Read() {
    _socket.async_read_some(asio::buffer(_chunk),
                            [self = shared_from_this()](boost::system::error_code error, size_t n) {
                              if (error) return self->Close();
                              self->_pending.append(self->_chunk.data(), n);
                              if (!self->EchoFrames()) return self->Close();
                              self->Read();
                            });
  }

  // False for bytes that are no frame.
  bool EchoFrames() {
    size_t position = 0;
    // One read may hold several frames or part of one. With 40 bytes pending and a payload length
    // of 10, the first frame takes 26 bytes and is echoed; the 14 left are less than a header and
    // wait for the next read.
    while (_pending.size() - position >= kHeader) {
      const char* header = _pending.data() + position;
      if (header[0] != 'B' || header[1] != 'M') return false;
      int32_t length = 0;
      std::memcpy(&length, header + 2, 4);  // loopback hosts are little-endian
      if (length < 0) return false;
      const size_t frame = kHeader + static_cast<size_t>(length);
      if (_pending.size() - position < frame) break;
      Write(_pending.substr(position, frame));
      ++_echoed;
      position += frame;
    }
    // Erased once after the loop, so the tail is moved only once however many frames were echoed.
    _pending.erase(0, position);
    return true;
  }

  void WriteFront() {
    // The buffer points into the front string, which therefore stays in the queue until the write
    // has finished. Pushing to the back of a deque does not move the elements already in it.
    asio::async_write(_socket, asio::buffer(_writes.front()),
                      [self = shared_from_this()](boost::system::error_code error, size_t) {
                        if (error) return self->Close();
                        self->_writes.pop_front();
                        if (!self->_writes.empty()) self->WriteFront();
                      });
  }

  tcp::socket _socket;
  std::atomic<long>& _echoed;
  std::array<char, 65536> _chunk;
  std::string _pending;
  std::deque<std::string> _writes;
};

}  // namespace

struct GameServer::State : std::enable_shared_from_this<State> {
  asio::io_context context;
  tcp::acceptor acceptor{context};
  std::thread thread;
  // Weak, so that the list does not keep a finished connection alive.
  std::vector<std::weak_ptr<Session>> sessions;  // network thread only
  std::atomic<int> accepted = 0;
  std::atomic<long> echoed = 0;
  int port = 0;

  void Accept() {
    acceptor.async_accept(
        [self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
          if (error) return;  // stopped
          ++self->accepted;
          fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);  // as the acceptor is
          auto session = std::make_shared<Session>(std::move(socket), self->echoed);
          self->sessions.push_back(session);
          session->Start();
          self->Accept();
        });
  }
  template <class F>
  void ForEachSession(const F& action) {
    // Callers may be on any thread, so the action is posted to the one that owns the sessions. It
    // is copied into the handler, as it runs after this call has returned.
    asio::post(context, [self = shared_from_this(), action] {
      for (const auto& weak : self->sessions) {
        if (auto session = weak.lock(); session && session->IsOpen()) action(*session);
      }
    });
  }
};

GameServer::GameServer() : _state(std::make_shared<State>()) {}
GameServer::~GameServer() {
  // An exception that left a destructor would end the process, so it is only reported.
  try {
    Stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the game server did not stop: %s\n", error.what());
  }
}

int GameServer::Start(int port, const std::string& address) {
  const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<uint16_t>(port));
  // A server that has stopped starts again on a context that runs afresh.
  _state->context.restart();
  _state->acceptor.open(endpoint.protocol());
  // A program started from this process must not keep the port listening after a stop.
  fcntl(_state->acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
  _state->acceptor.set_option(tcp::acceptor::reuse_address(true));
  boost::system::error_code error;
  _state->acceptor.bind(endpoint, error);
  if (error) {
    // Closed again so that a later Start can open the acceptor.
    _state->acceptor.close();
    throw std::runtime_error("the game server cannot listen: " + error.message());
  }
  _state->acceptor.listen();
  _state->port = _state->acceptor.local_endpoint().port();
  // This must come before the thread starts: run() returns at once when the context has no work.
  _state->Accept();
  _state->thread = std::thread([state = _state] { state->context.run(); });
  return _state->port;
}

void GameServer::Stop() {
  // There is nothing to stop before the first Start or after an earlier Stop.
  if (!_state->thread.joinable()) return;
  asio::post(_state->context, [state = _state] {
    boost::system::error_code ignored;
    state->acceptor.close(ignored);
    for (const auto& weak : state->sessions) {
      if (auto session = weak.lock()) session->Close();
    }
  });
  // Everything ends once the acceptor and the connections are closed, and then the thread does.
  _state->thread.join();
}

int GameServer::Port() const { return _state->port; }

void GameServer::Inject(const std::string& bytes) {
  _state->ForEachSession([bytes](Session& session) { session.Write(bytes); });
}

void GameServer::CloseConnections() {
  _state->ForEachSession([](Session& session) { session.Close(); });
}

int GameServer::Accepted() const { return _state->accepted; }
long GameServer::Echoed() const { return _state->echoed; }

}  // namespace devserver
