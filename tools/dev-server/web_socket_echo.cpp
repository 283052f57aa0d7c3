/*
 * Runs an echoing WebSocket server on one background thread. Start opens the acceptor on the
 * caller's thread, then a single thread runs the io_context, and the accept, read, write and close
 * handlers follow one another there. Calls from other threads reach the connections by posting to
 * that context, so connection state needs no lock; only the two counters are atomic. A connection
 * is kept alive by its own pending handler, while the server holds weak pointers to it.
 */
#include "tools/dev-server/web_socket_echo.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstdio>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace devserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// Hides the stream type, so that the server can keep plain and TLS connections in one list.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual void Run() = 0;
  virtual void CloseWith(websocket::close_reason reason) = 0;
  virtual void Abort() = 0;  // drops the connection without a word
};

// Each pending operation captures a shared pointer to the connection. A handler that returns
// without starting another operation lets go of it, and the connection is destroyed once no other
// handler holds it.
template <class Stream>
class EchoConnection : public Connection,
                       public std::enable_shared_from_this<EchoConnection<Stream>> {
 public:
  template <class... Args>
  EchoConnection(std::atomic<long>& echoed, Args&&... args)
      : _echoed(echoed), _socket(std::forward<Args>(args)...) {}

  void Run() override {
    // Decided at compile time, because a plain TCP stream has no TLS handshake to call and the
    // other branch would not compile for it.
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      Accept();
    } else {
      _socket.next_layer().async_handshake(
          asio::ssl::stream_base::server,
          [self = this->shared_from_this()](const ErrorCode& error) {
            if (!error) self->Accept();
          });
    }
  }

  // A connection still shaking hands closes as soon as it has.
  void CloseWith(websocket::close_reason reason) override {
    // The first close reason wins; later requests are ignored.
    if (_closing) return;
    _closing = reason;
    // An idle connection closes at once. During a write the write's handler closes instead, so the
    // echo under way goes out before the close frame.
    if (_accepted && !_writing) Close();
  }

  void Abort() override {
    ErrorCode ignored;
    // Pending operations then complete with an error, and their handlers end the connection.
    beast::get_lowest_layer(_socket).socket().close(ignored);
  }

 private:
  void Accept() {
    // Set before the accept, so that the timeout covers the WebSocket handshake too.
    _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    // 16 * 1024 * 1024 is 16,777,216 bytes; a longer message fails the read and so ends the
    // connection.
    _socket.read_message_max(16 * 1024 * 1024);
    _socket.async_accept([self = this->shared_from_this()](const ErrorCode& error) {
      if (error) return;
      self->_accepted = true;
      if (self->_closing) return self->Close();
      self->Read();
    });
  }

  void Read() {
    _socket.async_read(_buffer, [self = this->shared_from_this()](const ErrorCode& error, size_t) {
      if (error || self->_closing) return;
      // Copies the kind of the message just read, so text goes back as text and binary as binary.
      self->_socket.binary(self->_socket.got_binary());
      self->_writing = true;
      self->_socket.async_write(self->_buffer.data(), [self](const ErrorCode& error, size_t) {
        self->_writing = false;
        // The write reads straight from the buffer, so it is emptied only once the write is over.
        // It must be empty before the next read, which appends to it.
        self->_buffer.consume(self->_buffer.size());
        if (error) return;
        // Counts only echoes written without error.
        ++self->_echoed;
        if (self->_closing) return self->Close();
        self->Read();
      });
    });
  }

  void Close() {
    if (!_closing) return;
    _socket.async_close(*_closing, [self = this->shared_from_this()](const ErrorCode&) {});
  }

  // Refers to the server's counter, which therefore has to outlive every connection.
  std::atomic<long>& _echoed;
  websocket::stream<Stream> _socket;
  beast::flat_buffer _buffer;
  bool _accepted = false, _writing = false;
  std::optional<websocket::close_reason> _closing;
};

}  // namespace

class WebSocketEcho::Server {
 public:
  Server(const std::string& certificateFile, const std::string& keyFile)
      : _secure(!certificateFile.empty()), _tls(asio::ssl::context::tls_server) {
    if (!_secure) return;
    ErrorCode error;
    _tls.use_certificate_chain_file(certificateFile, error);
    if (!error) _tls.use_private_key_file(keyFile, asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("the TLS certificate or key: " + error.message());
  }

  std::string Start(int port) {
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    ErrorCode error;
    _acceptor.open(at.protocol(), error);
    // Has to come before the bind; it lets a restarted server take a port whose old connections
    // are still winding down.
    if (!error) _acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) _acceptor.bind(at, error);
    if (!error) _acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
      throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " +
                               error.message());
    // Queued before the thread starts, because run returns at once when the context has no work.
    Accept();
    _thread = std::thread([this] { _context.run(); });
    // Asks the acceptor for the port, since with 0 the system has chosen it.
    return std::string(_secure ? "wss" : "ws") +
           "://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port());
  }

  // Once nothing is left to do, the thread's run ends by itself.
  void Stop() {
    // Closing the acceptor ends the accept loop and aborting ends the connections, which leaves
    // the context without work and lets the join below return.
    asio::post(_context, [this] {
      ErrorCode ignored;
      _acceptor.close(ignored);
      for (const auto& held : _connections) {
        if (auto connection = held.lock()) connection->Abort();
      }
      _connections.clear();
    });
    // Not joinable before Start or after an earlier Stop, so the destructor can call Stop again.
    if (_thread.joinable()) _thread.join();
  }

  void CloseConnections(int code, std::string reason) {
    // Returns before the close frames are sent. Connections accepted after this runs are not
    // affected.
    asio::post(_context, [this, code, reason = std::move(reason)] {
      for (const auto& held : _connections) {
        if (auto connection = held.lock()) {
          connection->CloseWith(
              websocket::close_reason(static_cast<websocket::close_code>(code), reason));
        }
      }
    });
  }

  std::atomic<int> accepted = 0;
  std::atomic<long> echoed = 0;

 private:
  void Accept() {
    _acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
      if (error) return;
      // Counts TCP connections, before any TLS or WebSocket handshake, so one whose handshake
      // fails is included.
      ++accepted;
      std::shared_ptr<Connection> connection;
      if (_secure) {
        connection = std::make_shared<EchoConnection<asio::ssl::stream<beast::tcp_stream>>>(
            echoed, beast::tcp_stream(std::move(socket)), _tls);
      } else {
        connection = std::make_shared<EchoConnection<beast::tcp_stream>>(
            echoed, beast::tcp_stream(std::move(socket)));
      }
      // Drops entries of finished connections on each accept, so the list does not grow with every
      // client that ever came.
      _connections.remove_if([](const auto& held) { return held.expired(); });
      _connections.push_back(connection);
      connection->Run();
      Accept();
    });
  }

  bool _secure;
  // Declared before the acceptor, which is built on it and must be destroyed first.
  asio::io_context _context;
  asio::ssl::context _tls;
  tcp::acceptor _acceptor{_context};
  std::list<std::weak_ptr<Connection>> _connections;  // the server's thread only
  std::thread _thread;
};

WebSocketEcho::WebSocketEcho(const std::string& certificateFile, const std::string& keyFile)
    : _server(std::make_shared<Server>(certificateFile, keyFile)) {}

WebSocketEcho::~WebSocketEcho() {
  // An exception leaving a destructor would end the program, so it is reported instead.
  try {
    Stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the WebSocket echo did not stop: %s\n", error.what());
  }
}

std::string WebSocketEcho::Start(int port) { return _server->Start(port); }
void WebSocketEcho::Stop() { _server->Stop(); }
void WebSocketEcho::CloseConnections(int code, std::string reason) {
  _server->CloseConnections(code, std::move(reason));
}
int WebSocketEcho::Accepted() const { return _server->accepted; }
long WebSocketEcho::Echoed() const { return _server->echoed; }

void WriteSelfSignedCertificate(const std::string& certificateFile, const std::string& keyFile) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from a minute ago, so a clock slightly behind still accepts it; the end is 24 * 3600 =
  // 86,400 seconds from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), long{24} * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // Clients that verify an IP address look for it here rather than in the common name.
  X509_EXTENSION* altName =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, altName, -1);
  X509_EXTENSION_free(altName);
  // Signed last, since the signature covers everything set above.
  X509_sign(certificate, key, EVP_sha256());
  bool written = false;
  if (FILE* out = std::fopen(certificateFile.c_str(), "w")) {
    written = PEM_write_X509(out, certificate) == 1;
    // fclose comes first in the expression so that the file is closed even after a failed write,
    // and an error while flushing counts as a failure.
    written = std::fclose(out) == 0 && written;
  }
  if (FILE* out = written ? std::fopen(keyFile.c_str(), "w") : nullptr) {
    written = PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    written = std::fclose(out) == 0 && written;
  } else {
    written = false;
  }
  // Freed before the throw, so failure releases them too.
  X509_free(certificate);
  EVP_PKEY_free(key);
  if (!written) throw std::runtime_error("cannot write " + certificateFile + " or " + keyFile);
}

}  // namespace devserver
