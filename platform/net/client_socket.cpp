/*
 * Opens a non-blocking TCP or UDP socket and carries it from the connection attempt to its close.
 * Connect may return with the attempt still under way; the caller repeats PollConnect until it
 * gives true, then moves bytes with Receive and Send. Failures of the system leave as SocketError,
 * while "nothing yet" and "no room" are ordinary results. Close sets _fd to -1, which Receive and
 * Send test before they use the descriptor.
 */
#include "platform/net/client_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace net {
namespace {

// Takes the code by value, so errno is read before the message is built, which could change it.
[[noreturn]] void ThrowSystemError(int error) {
  throw SocketError(std::system_category().message(error));
}

// POSIX lets the two codes differ, so both are tested.
bool IsNoRoom(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// A numeric address with its port, or nothing.
bool ParseAddress(const std::string& address, uint16_t port, sockaddr_storage& out,
                  socklen_t& size) {
  // Zeroing covers the fields not set below, such as the IPv6 flow label and scope.
  out = {};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
  if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    size = sizeof *v4;
    return true;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
  if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    size = sizeof *v6;
    return true;
  }
  return false;
}

void SetOption(int fd, int level, int name, int value) {
  if (::setsockopt(fd, level, name, &value, sizeof value) != 0) ThrowSystemError(errno);
}

}  // namespace

std::unique_ptr<ClientSocket> ClientSocket::Connect(SocketProtocol protocol,
                                                    const std::string& address, uint16_t port,
                                                    const SocketOptions& options) {
  sockaddr_storage peer;
  socklen_t peerSize = 0;
  if (!ParseAddress(address, port, peer, peerSize)) {
    throw SocketError("not a numeric address: " + address);
  }
  const int type = protocol == SocketProtocol::Tcp ? SOCK_STREAM : SOCK_DGRAM;
  // The family found by ParseAddress picks IPv4 or IPv6. SOCK_NONBLOCK is what lets connect below
  // return at once.
  const int fd = ::socket(peer.ss_family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowSystemError(errno);
  // Owned from here on, so that a failure below closes it.
  std::unique_ptr<ClientSocket> socket(new ClientSocket(fd, protocol));

  if (protocol == SocketProtocol::Tcp) SetOption(fd, IPPROTO_TCP, TCP_NODELAY, options.noDelay);
  // Buffer sizes go in before connect, because TCP settles its window scaling during the
  // handshake.
  if (options.sendBufferSize > 0) SetOption(fd, SOL_SOCKET, SO_SNDBUF, options.sendBufferSize);
  if (options.receiveBufferSize > 0) {
    SetOption(fd, SOL_SOCKET, SO_RCVBUF, options.receiveBufferSize);
  }
  // EINPROGRESS is the normal answer for TCP. A UDP connect only records the peer and ends at
  // once, yet _pending stays true there too until PollConnect has looked.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), peerSize) != 0 &&
      errno != EINPROGRESS) {
    ThrowSystemError(errno);
  }
  return socket;
}

ClientSocket::~ClientSocket() { Close(); }

bool ClientSocket::PollConnect() {
  if (!_pending) return true;
  if (_fd < 0) throw SocketError("the socket is closed");
  pollfd entry{_fd, POLLOUT, 0};
  // The timeout of 0 makes poll answer at once. The socket turns writable when the attempt ends,
  // whether it succeeded or not.
  const int ready = ::poll(&entry, 1, 0);
  if (ready < 0 && errno != EINTR) ThrowSystemError(errno);
  if (ready <= 0) return false;

  // Cleared before the outcome is read, so a failed attempt throws once; later calls give true
  // while IsConnected stays false.
  _pending = false;
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) ThrowSystemError(errno);
  if (error != 0) ThrowSystemError(error);
  sockaddr_storage peer;
  socklen_t peerSize = sizeof peer;
  _connected = ::getpeername(_fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0;
  return true;
}

ClientSocket::Received ClientSocket::Receive(std::span<char> buffer) {
  if (_fd < 0) throw SocketError("the socket is closed");
  // With MSG_TRUNC a datagram socket tells the length of what it cut.
  const int flags = MSG_DONTWAIT | (_protocol == SocketProtocol::Udp ? MSG_TRUNC : 0);
  for (;;) {
    const ssize_t count = ::recv(_fd, buffer.data(), buffer.size(), flags);
    if (count < 0) {
      if (errno == EINTR) continue;
      if (IsNoRoom(errno)) return {};
      ThrowSystemError(errno);
    }
    const auto length = static_cast<size_t>(count);
    // Zero bytes mean the end of a TCP stream only if there was room to fill; for UDP they are an
    // empty datagram.
    if (length == 0 && _protocol == SocketProtocol::Tcp && !buffer.empty()) {
      return {ReceiveStatus::Closed};
    }
    // A datagram of 1500 bytes received into a buffer of 1000 gives size 1000 and datagramSize
    // 1500.
    return {ReceiveStatus::Data, std::min(length, buffer.size()), length};
  }
}

std::optional<size_t> ClientSocket::Send(std::string_view bytes) {
  if (_fd < 0) throw SocketError("the socket is closed");
  for (;;) {
    // A peer that has gone answers EPIPE rather than ending the process with SIGPIPE.
    const ssize_t count = ::send(_fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // TCP may take fewer bytes than offered; sending the rest is up to the caller.
    if (count >= 0) return static_cast<size_t>(count);
    if (errno == EINTR) continue;
    if (IsNoRoom(errno)) return std::nullopt;
    ThrowSystemError(errno);
  }
}

void ClientSocket::Close() {
  if (_fd < 0) return;
  if (_connected) ::shutdown(_fd, SHUT_RDWR);
  ::close(_fd);
  // Makes a second Close, such as the destructor's, return early. Otherwise it could close a
  // descriptor that the system has since given out again under the same number.
  _fd = -1;
  _pending = false;
  _connected = false;
}

}  // namespace net
