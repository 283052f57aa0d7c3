/*
 * Runs TCP streams on one shared thread. Create makes a stream for a numeric address and enrols it
 * with NetworkThread; Connect prepares the socket on the caller's thread and posts the rest. From
 * then on the connect, timer, read and write handlers run on the network thread, so the write
 * queue and _decided need no lock, while _closed and _connected are atomic because callers touch
 * them too. Each pending handler holds a shared pointer to its stream, which keeps it alive while
 * work is under way.
 */
#include "platform/net/tcp_stream.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/system/global.h"

namespace net {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// The one thread that runs every stream's work. Streams keep the context alive, so one that
// outlives a process reset is destroyed safely. Stopping closes every stream and lets the thread
// run out of work: no handler is left holding a stream.
class NetworkThread {
 public:
  NetworkThread()
      : _context(std::make_shared<asio::io_context>()),
        _guard(asio::make_work_guard(*_context)),
        _thread([context = _context] { context->run(); }) {}
  ~NetworkThread() { StopThreads(); }

  void StopThreads() {
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (!_thread.joinable()) return;
    std::vector<std::weak_ptr<TcpStream>> streams;
    {
      std::lock_guard lock(_mutex);
      // Taken out under the lock, so that Close runs without it.
      streams.swap(_streams);
    }
    for (const auto& weak : streams) {
      // Closing must come before the guard goes: Close posts CloseNow, and the context has to be
      // running still to carry it out.
      if (auto stream = weak.lock()) stream->Close();
    }
    // Without the guard, run() returns once the last handler is done, which is what join waits
    // for.
    _guard.reset();
    _thread.join();
  }
  const std::shared_ptr<asio::io_context>& Context() const { return _context; }
  void Add(const std::shared_ptr<TcpStream>& stream) {
    std::lock_guard lock(_mutex);
    // Drops the entries of destroyed streams, so the list does not grow with every connection ever
    // made. It holds weak pointers and keeps no stream alive itself.
    std::erase_if(_streams, [](const auto& weak) { return weak.expired(); });
    _streams.push_back(stream);
  }

 private:
  // Members are initialised in this order. The guard has to exist before the thread starts, or
  // run() could find no work and return at once.
  std::shared_ptr<asio::io_context> _context;
  asio::executor_work_guard<asio::io_context::executor_type> _guard;
  std::thread _thread;
  std::mutex _mutex;
  std::vector<std::weak_ptr<TcpStream>> _streams;
};

// Splits the time because tv_usec must stay below a million: 1500 ms gives 1 s and 500000 µs. Zero
// means no time-out to the socket.
void SetTimeout(tcp::socket& socket, int option, int milliseconds) {
  timeval value{};
  value.tv_sec = milliseconds / 1000;
  value.tv_usec = static_cast<suseconds_t>(milliseconds % 1000) * 1000;
  if (::setsockopt(socket.native_handle(), SOL_SOCKET, option, &value, sizeof value) != 0) {
    throw SocketError("the socket refused a time-out of " + std::to_string(milliseconds) + " ms");
  }
}

// Takes the error code instead of letting Asio throw, so that callers of Connect see a
// SocketError.
template <class Option>
void Apply(tcp::socket& socket, const Option& option) {
  boost::system::error_code error;
  socket.set_option(option, error);
  if (error) throw SocketError(error.message());
}

class AsioTcpStream final : public TcpStream, public std::enable_shared_from_this<AsioTcpStream> {
 public:
  AsioTcpStream(std::shared_ptr<asio::io_context> context, tcp::endpoint endpoint)
      : _context(std::move(context)),
        _socket(*_context),
        _timer(*_context),
        _endpoint(std::move(endpoint)) {}

  void Connect(const TcpStreamOptions& options, double timeoutSeconds, Events events) override {
    boost::system::error_code error;
    // Opened here and not by async_connect, so that there is a socket to set options on. The
    // receive buffer's size in particular should be set before connecting, since TCP settles its
    // window scale in the handshake.
    _socket.open(_endpoint.protocol(), error);
    if (error) throw SocketError(error.message());
    if (options.noDelay) Apply(_socket, tcp::no_delay(*options.noDelay));
    if (options.receiveBufferSize) {
      Apply(_socket, asio::socket_base::receive_buffer_size(*options.receiveBufferSize));
    }
    if (options.sendBufferSize) {
      Apply(_socket, asio::socket_base::send_buffer_size(*options.sendBufferSize));
    }
    if (options.sendTimeout) SetTimeout(_socket, SO_SNDTIMEO, *options.sendTimeout);
    if (options.receiveTimeout) SetTimeout(_socket, SO_RCVTIMEO, *options.receiveTimeout);
    // Stored before the post, since the network thread may use the events as soon as StartConnect
    // is queued.
    _events = std::move(events);
    asio::post(*_context,
               [self = shared_from_this(), timeoutSeconds] { self->StartConnect(timeoutSeconds); });
  }

  base::Task<> Write(base::Bytes bytes, size_t offset, size_t count) override {
    base::TaskSource<> done;
    auto task = done.GetTask();
    // Compared by subtraction, because offset + count could wrap around. For 10 bytes and offset
    // 8, a count of 3 fails as 3 > 2.
    if (offset > bytes.size() || count > bytes.size() - offset) {
      done.Fail("the slice lies outside the buffer");
      return task;
    }
    asio::post(*_context, [self = shared_from_this(), bytes = std::move(bytes), offset, count,
                           done = std::move(done)]() mutable {
      // Close sets the flag before it posts CloseNow. A write that arrives after the flag fails
      // here, and one queued earlier is failed by CloseNow, so no task is left waiting.
      if (self->_closed) {
        done.Fail("the connection is closed");
        return;
      }
      self->_writes.push_back({std::move(bytes), offset, count, std::move(done)});
      // A size of 1 means that nothing was being written. Otherwise the handler of the write under
      // way starts this one in its turn; two async_writes at once could mix their bytes.
      if (self->_writes.size() == 1) self->WriteFront();
    });
    return task;
  }

  bool IsConnected() const override { return _connected && !_closed; }

  void Close() override {
    // Only the first call posts. The flag holds at once, so handlers that start later stay silent
    // even before CloseNow has run.
    if (_closed.exchange(true)) return;
    asio::post(*_context, [self = shared_from_this()] { self->CloseNow(); });
  }

 private:
  struct PendingWrite {
    base::Bytes bytes;
    size_t offset, count;
    base::TaskSource<> done;
  };

  void StartConnect(double timeoutSeconds) {
    if (_closed) return;
    _timer.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(
        std::chrono::duration<double>(timeoutSeconds)));
    _timer.async_wait([self = shared_from_this()](boost::system::error_code error) {
      // Cancelling the timer brings an error here. A cancel that comes too late, with this handler
      // already queued, brings none, and _decided stops it instead.
      if (error || self->_decided || self->_closed) return;
      self->_decided = true;
      boost::system::error_code ignored;
      // Aborts the connect, whose handler then finds _decided set and reports nothing more.
      self->_socket.close(ignored);
      self->_events.connectFailed(true, "timeout");
    });
    _socket.async_connect(_endpoint, [self = shared_from_this()](boost::system::error_code error) {
      if (self->_decided || self->_closed) return;
      self->_decided = true;
      self->_timer.cancel();
      if (error) {
        self->_events.connectFailed(false, error.message());
        return;
      }
      self->_connected = true;
      self->_events.connected();
      // If the connected event closed the stream, Read sees _closed and starts nothing.
      self->Read();
    });
  }

  void Read() {
    if (_closed) return;
    _socket.async_read_some(
        asio::buffer(_buffer),
        [self = shared_from_this()](boost::system::error_code error, size_t size) {
          if (self->_closed) return;
          if (error == asio::error::eof) {
            if (self->_events.peerClosed) {
              self->_events.peerClosed();
            } else {
              self->_events.readFailed("the server closed the connection");
            }
            return;
          }
          if (error) {
            self->_events.readFailed(error.message());
            return;
          }
          // An exception that left this handler would leave run() as well, and with it the thread
          // that serves all streams.
          try {
            self->_events.received(self->_buffer.data(), size);
          } catch (const std::exception& failure) {
            self->_events.readFailed(failure.what());
            return;
          }
          // Asked for only now, because every read fills the same buffer. It returns at once, so
          // the stack does not grow.
          self->Read();
        });
  }

  void WriteFront() {
    PendingWrite& front = _writes.front();
    asio::async_write(_socket, asio::buffer(front.bytes.data() + front.offset, front.count),
                      [self = shared_from_this()](boost::system::error_code error, size_t) {
                        if (self->_writes.empty())
                          return;  // closed meanwhile; CloseNow failed them
                        if (error) {
                          // Part of the front write may have gone out, so the ones behind it
                          // cannot follow and fail with it.
                          self->FailWrites(error.message());
                          return;
                        }
                        self->_writes.front().done.Succeed();
                        self->_writes.pop_front();
                        if (!self->_writes.empty()) self->WriteFront();
                      });
  }

  void FailWrites(const std::string& reason) {
    // The queue is emptied before the first task fails, so whatever that sets off finds no stale
    // entries.
    for (PendingWrite& write : std::exchange(_writes, {})) write.done.Fail(reason);
  }

  // The socket is closed before the writes are dropped, because the one under way still reads from
  // the front entry's bytes. Errors are ignored: shutting down a socket that never connected
  // fails, for one.
  void CloseNow() {
    _timer.cancel();
    boost::system::error_code ignored;
    if (_socket.is_open()) {
      _socket.shutdown(tcp::socket::shutdown_both, ignored);
      _socket.close(ignored);
    }
    _connected = false;
    FailWrites("the connection is closed");
  }

  // Declared first and so destroyed last: the socket and the timer still need the context in their
  // destructors.
  std::shared_ptr<asio::io_context> _context;
  tcp::socket _socket;
  asio::steady_timer _timer;
  tcp::endpoint _endpoint;
  Events _events;
  std::atomic<bool> _closed = false;
  std::atomic<bool> _connected = false;
  bool _decided = false;  // network thread: the connect or the timer has won
  // The front entry is the write under way. A deque leaves its elements in place when more are
  // added behind.
  std::deque<PendingWrite> _writes;
  std::array<char, 65536> _buffer;
};

}  // namespace

std::shared_ptr<TcpStream> TcpStream::Create(const std::string& address, uint16_t port) {
  const auto literal = ParseIpLiteral(address);
  if (!literal) throw SocketError("not a numeric address: " + address);
  auto& network = base::Global<NetworkThread>();
  auto stream = std::make_shared<AsioTcpStream>(
      network.Context(), tcp::endpoint(asio::ip::make_address(*literal), port));
  network.Add(stream);
  return stream;
}

// Brackets come off only as a pair. The text returned is Asio's own form, so "[2001:DB8:0::1]"
// gives "2001:db8::1".
std::optional<std::string> ParseIpLiteral(const std::string& text) {
  std::string_view inner = text;
  if (inner.size() >= 2 && inner.front() == '[' && inner.back() == ']') {
    inner = inner.substr(1, inner.size() - 2);
  }
  boost::system::error_code error;
  const auto address = asio::ip::make_address(std::string(inner), error);
  if (error) return std::nullopt;
  return address.to_string();
}

}  // namespace net
