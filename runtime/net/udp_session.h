// One KCP conversation over a connected UDP socket: the socket, the protocol engine configured for
// the long connection, and the messages received but not yet read. Every use of the engine and of
// the socket runs under one lock, so the writer, the reader, the frame's update and a close may
// come from different threads. Nothing here waits: a receive with nothing ready answers 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace net {
class ClientSocket;
class KcpEngine;
}  // namespace net

namespace Tarnwick {

class UDPSession {
 public:
  static constexpr uint32_t kUpdateInterval = 30;  // milliseconds between the engine's flushes
  static constexpr uint32_t kFastResend = 2;       // skipped acknowledgements before a resend
  static constexpr uint32_t kSendWindow = 32;      // segments, the engine's default
  static constexpr size_t kFirstCapacity = 32768;  // bytes of the receive buffer at first
  // Milliseconds at most between two sends of one segment. With the engine's ten sends before it
  // gives up, a peer that has gone is found dead within about half a minute instead of two.
  static constexpr uint32_t kLongestResend = 5000;
  // Milliseconds without a datagram from the peer before a link that the engine has given up on
  // counts as gone. A lossy link can use up a segment's sends while the peer still talks; a peer
  // that has gone says nothing.
  static constexpr uint32_t kSilenceOfAGonePeer = 2 * kLongestResend;

  UDPSession();
  ~UDPSession();
  UDPSession(const UDPSession&) = delete;
  UDPSession& operator=(const UDPSession&) = delete;

  // When set, a Send that leaves room in the window is left for the next Update to flush, so that
  // small payloads share datagrams. Off unless a caller sets it.
  bool WriteDelay = false;

  bool IsConnected() const;
  // `host` must be an IP literal, IPv6 with or without brackets; a name throws, as does a socket
  // the system refuses. A new conversation with a random id replaces any earlier one.
  void Connect(const std::string& host, int port);
  // Under the lock: -1 without a socket, 0 while the window is full (nothing is taken), otherwise
  // what the engine took. Throws the socket's failure.
  int Send(const char* data, size_t index, size_t length);
  // Copies received bytes into data from index: the count, 0 when nothing is ready, -1 without a
  // socket or when it fails, or the engine's negative answer to a datagram it refused. Messages
  // longer than `length` come in several pieces.
  int Recv(char* data, size_t index, size_t length);
  // The engine's timed work: flushes, resends and acknowledgements. Once a frame.
  void Update();
  // The engine sent one segment as often as it may without an acknowledgement, and nothing has
  // come from the peer for kSilenceOfAGonePeer: the peer has gone.
  bool IsDead() const;
  // Closes and forgets the socket and what was received. Idempotent.
  void Close();

  uint32_t Conv() const;  // the current conversation's id, 0 before the first Connect

 private:
  static uint32_t Now();
  // The engine's output: one datagram to the peer, under the lock already held.
  void RawSend(std::string_view datagram);
  // Moves every complete message out of the engine behind the unread bytes.
  void TakeMessages();
  void EmptyBuffer() { _read = _write = 0; }

  mutable std::recursive_mutex _mutex;  // re-entrant: the engine's output runs inside Send
  std::unique_ptr<net::ClientSocket> _socket;
  std::unique_ptr<net::KcpEngine> _kcp;
  std::vector<char> _buffer;  // messages received: unread bytes from _read to _write
  size_t _read = 0, _write = 0;
  std::vector<char> _datagram;  // one datagram as it came
  uint32_t _lastHeard = 0;      // Now() of the connect or of the peer's last datagram
};

}  // namespace Tarnwick
