// The only file that sees the WebSocket and TLS library headers: they are slow to compile.
#include "platform/net/web_socket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"
#include "platform/net/net_settings.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// Connecting and both handshakes together get this long.
constexpr auto kOpenTimeout = std::chrono::seconds(30);

// An I/O context whose pending work can be dropped while sockets that use it still exist.
class Context : public asio::io_context {
 public:
  using asio::io_context::shutdown;
};

// The one I/O thread of every WebSocket in the process.
class IoThread {
 public:
  IoThread() : _context(std::make_shared<Context>()), _work(asio::make_work_guard(*_context)) {
    _thread = std::thread([context = _context] { context->run(); });
  }
  // Sockets that are still held keep the context; what waits in it is dropped, which also lets go
  // of the sessions that only their pending operations held.
  ~IoThread() { _context->shutdown(); }

  void StopThreads() {
    _work.reset();
    _context->stop();
    if (_thread.joinable()) _thread.join();
  }

  const std::shared_ptr<Context>& GetContext() const { return _context; }

 private:
  std::shared_ptr<Context> _context;
  asio::executor_work_guard<asio::io_context::executor_type> _work;
  std::thread _thread;
};

struct Address {
  bool secure = false;
  std::string host;  // an IPv6 literal without its brackets
  std::string port;
  std::string authority;  // for the Host header
  std::string target;
};

bool IsIpLiteral(const std::string& host) {
  ErrorCode error;
  asio::ip::make_address(host, error);
  return !error;
}

Address ParseAddress(std::string_view text) {
  const auto fail = [&] {
    return AddressError("not a ws:// or wss:// address: " + std::string(text));
  };
  for (const char c : text) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) throw fail();
  }
  Address address;
  const size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) throw fail();
  const std::string scheme = base::ToLower(text.substr(0, schemeEnd));
  if (scheme != "ws" && scheme != "wss") throw fail();
  address.secure = scheme == "wss";

  const std::string_view rest = text.substr(schemeEnd + 3);
  const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  const std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view target = rest.substr(authorityEnd);
  target = target.substr(0, target.find('#'));
  address.target =
      target.empty() || target[0] != '/' ? "/" + std::string(target) : std::string(target);
  if (authority.find('@') != std::string_view::npos) throw fail();

  std::string_view after;  // what follows the host: nothing or ":port"
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) throw fail();
    address.host = std::string(authority.substr(1, close - 1));
    if (!IsIpLiteral(address.host) || address.host.find(':') == std::string::npos) throw fail();
    after = authority.substr(close + 1);
  } else {
    const size_t colon = std::min(authority.find(':'), authority.size());
    address.host = std::string(authority.substr(0, colon));
    after = authority.substr(colon);
  }
  if (address.host.empty() || (!after.empty() && after[0] != ':')) throw fail();
  int port = address.secure ? 443 : 80;
  if (!after.empty()) {
    const std::string_view digits = after.substr(1);
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      throw fail();
    }
    port = std::stoi(std::string(digits));
    if (port < 1 || port > 65535) throw fail();
  }
  address.port = std::to_string(port);
  address.authority = std::string(authority);
  return address;
}

}  // namespace

// What the handle's methods share with the I/O thread. The events are called under `_eventLock`,
// which Close takes too, so that none runs once Close has returned.
class WebSocket::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Address address, WebSocketEvents events)
      : _address(std::move(address)),
        _events(std::move(events)),
        _context(Global<IoThread>().GetContext()) {}
  virtual ~Session() = default;

  // What the handle posts holds the session weakly: a session that nothing else holds has no
  // socket to act on, and after a reset of the process nothing posted keeps one alive.
  void Open() {
    if (_started.exchange(true)) return;
    Post([](Session& self) { self.Start(); });
  }
  bool IsOpen() const { return _open; }
  void SendBinary(std::string bytes) {
    if (!_open) return;
    Post([bytes = std::move(bytes)](Session& self) mutable { self.Queue(std::move(bytes)); });
  }
  void Close() {
    {
      std::lock_guard lock(_eventLock);
      _closed = true;
    }
    _open = false;
    Post([](Session& self) { self.Shut(); });
  }

 protected:
  // These run on the I/O thread only.
  virtual void Start() = 0;
  virtual void Queue(std::string bytes) = 0;
  virtual void Shut() = 0;

  template <class Action>
  void Post(Action action) {
    asio::post(*_context, [weak = weak_from_this(), action = std::move(action)]() mutable {
      if (const auto self = weak.lock()) action(*self);
    });
  }

  template <class Handler, class... Args>
  void Notify(const Handler& handler, Args&&... args) {
    std::lock_guard lock(_eventLock);
    if (!_closed && handler) handler(std::forward<Args>(args)...);
  }
  // The end of the socket by a failure: reported once, and only when no one has closed it.
  void Fail(std::string_view stage, const ErrorCode& error) {
    if (_ended) return;
    _ended = true;
    _open = false;
    Notify(_events.onError, std::string(stage) + ": " + error.message());
    Abandon();
  }
  virtual void Abandon() = 0;  // closes the connection at once

  Address _address;
  WebSocketEvents _events;
  std::shared_ptr<Context> _context;
  std::atomic<bool> _open = false;
  bool _ended = false;  // I/O thread: failed, closed by the peer or shut

 private:
  std::atomic<bool> _started = false;
  std::recursive_mutex _eventLock;
  bool _closed = false;
};

namespace {

template <class Stream>
class StreamSession : public WebSocket::Session {
 public:
  StreamSession(Address address, WebSocketEvents events)
      : Session(std::move(address), std::move(events)),
        _resolver(*_context),
        _tls(asio::ssl::context::tls_client),
        _socket(MakeStream()) {}

 protected:
  void Start() override {
    if (_ended) return;
    if (_tlsError) return Fail("TLS", _tlsError);
    Lowest().expires_after(kOpenTimeout);
    _resolver.async_resolve(
        _address.host, _address.port,
        [self = Self()](const ErrorCode& error, const tcp::resolver::results_type& to) {
          if (self->_ended) return;
          if (error) return self->Fail("lookup", error);
          self->Lowest().async_connect(
              to, [self](const ErrorCode& error, const tcp::endpoint&) { self->Connected(error); });
        });
  }

  void Queue(std::string bytes) override {
    if (_ended || !_handshaken) return;
    _outgoing.push_back(std::move(bytes));
    if (_outgoing.size() == 1) WriteNext();
  }

  void Abandon() override {
    _resolver.cancel();
    ErrorCode ignored;
    Lowest().socket().close(ignored);
  }

  void Shut() override {
    if (_ended) return;
    _ended = true;
    _open = false;  // a handshake that ended just before this had opened it again
    _resolver.cancel();
    if (_handshaken && _outgoing.empty()) {
      _socket.async_close(websocket::close_code::normal,
                          [self = Self()](const ErrorCode&) { self->Lowest().close(); });
    } else if (!_handshaken) {
      Lowest().close();
    }
    // Otherwise the write under way closes it when it ends.
  }

 private:
  std::shared_ptr<StreamSession> Self() {
    return std::static_pointer_cast<StreamSession>(shared_from_this());
  }
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(_socket); }

  websocket::stream<Stream> MakeStream() {
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      return websocket::stream<Stream>(*_context);
    } else {
      _tls.set_verify_mode(asio::ssl::verify_peer);
      // A failure here is reported as the socket's first event.
      if (const std::string& file = Settings<NetSettings>().caFile; !file.empty()) {
        _tls.load_verify_file(file, _tlsError);
      } else {
        _tls.set_default_verify_paths(_tlsError);
      }
      return websocket::stream<Stream>(*_context, _tls);
    }
  }

  void Connected(const ErrorCode& error) {
    if (_ended) return;
    if (error) return Fail("connect", error);
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      Handshake();
    } else {
      SSL* ssl = _socket.next_layer().native_handle();
      X509_VERIFY_PARAM* check = SSL_get0_param(ssl);
      const bool literal = IsIpLiteral(_address.host);
      const bool named =
          literal ? X509_VERIFY_PARAM_set1_ip_asc(check, _address.host.c_str()) == 1
                  : SSL_set_tlsext_host_name(ssl, _address.host.c_str()) == 1 &&
                        X509_VERIFY_PARAM_set1_host(check, _address.host.c_str(), 0) == 1;
      if (!named) return Fail("TLS", asio::error::invalid_argument);
      _socket.next_layer().async_handshake(asio::ssl::stream_base::client,
                                           [self = Self()](const ErrorCode& error) {
                                             if (self->_ended) return;
                                             if (error) return self->Fail("TLS", error);
                                             self->Handshake();
                                           });
    }
  }

  void Handshake() {
    Lowest().expires_never();
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = kOpenTimeout;
    _socket.set_option(timeouts);
    _socket.binary(true);
    _socket.async_handshake(_address.authority, _address.target,
                            [self = Self()](const ErrorCode& error) {
                              if (self->_ended) return;
                              if (error) return self->Fail("handshake", error);
                              self->_handshaken = true;
                              self->_open = true;
                              self->Notify(self->_events.onOpen);
                              self->Read();
                            });
  }

  void Read() {
    _socket.async_read(_incoming, [self = Self()](const ErrorCode& error, size_t) {
      if (self->_ended) return;
      if (error == websocket::error::closed) {
        self->_ended = true;
        self->_open = false;
        const auto& reason = self->_socket.reason();
        return self->Notify(self->_events.onClose, static_cast<uint16_t>(reason.code),
                            std::string(reason.reason.c_str()));
      }
      if (error) return self->Fail("read", error);
      std::string message = beast::buffers_to_string(self->_incoming.data());
      self->_incoming.consume(self->_incoming.size());
      self->Notify(self->_socket.got_binary() ? self->_events.onBinary : self->_events.onText,
                   std::move(message));
      self->Read();
    });
  }

  void WriteNext() {
    _socket.async_write(
        asio::buffer(_outgoing.front()), [self = Self()](const ErrorCode& error, size_t) {
          self->_outgoing.pop_front();
          if (self->_ended) {
            // Shut waited for this write; the rest is dropped.
            self->_outgoing.clear();
            if (!error) {
              self->_socket.async_close(websocket::close_code::normal,
                                        [self](const ErrorCode&) { self->Lowest().close(); });
            } else {
              self->Lowest().close();
            }
            return;
          }
          if (error) return self->Fail("write", error);
          if (!self->_outgoing.empty()) self->WriteNext();
        });
  }

  tcp::resolver _resolver;
  ErrorCode _tlsError;
  asio::ssl::context _tls;
  websocket::stream<Stream> _socket;
  beast::flat_buffer _incoming;
  std::deque<std::string> _outgoing;
  bool _handshaken = false;
};

}  // namespace

WebSocket::WebSocket(std::string_view address, WebSocketEvents events) {
  Address parsed = ParseAddress(address);
  if (parsed.secure) {
    _session = std::make_shared<StreamSession<asio::ssl::stream<beast::tcp_stream>>>(
        std::move(parsed), std::move(events));
  } else {
    _session =
        std::make_shared<StreamSession<beast::tcp_stream>>(std::move(parsed), std::move(events));
  }
}

// Closing only posts to the connection's thread; a failure to do so leaves nothing to close.
WebSocket::~WebSocket() {  // NOLINT(bugprone-exception-escape)
  Close();
}

void WebSocket::Open() { _session->Open(); }
bool WebSocket::IsOpen() const { return _session->IsOpen(); }
void WebSocket::SendBinary(std::string bytes) { _session->SendBinary(std::move(bytes)); }
void WebSocket::Close() { _session->Close(); }

}  // namespace net
