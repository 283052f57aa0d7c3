// The game server's stand-in over KCP: a UDP port on loopback where every frame that a client's
// conversation carries ("BM", a little-endian 32-bit payload length, ten zero bytes, the payload)
// goes back to it as it came. A conversation is the client's address and the id of its first
// segment; a new id from the same address starts a new one. Bytes that are no frame end the
// echo of that conversation. The engines run on the process's clock, so a test's clock drives
// both ends.
#pragma once

#include <memory>
#include <string>

namespace devserver {

class KcpEcho {
 public:
  KcpEcho();
  // Stops, as Stop does.
  ~KcpEcho();
  KcpEcho(const KcpEcho&) = delete;
  KcpEcho& operator=(const KcpEcho&) = delete;

  // Listens on 127.0.0.1 (`port` 0 picks a free one) and gives the port. Throws
  // std::runtime_error when it is taken.
  int Start(int port = 0);
  // Forgets every conversation and ends the server's thread.
  void Stop();
  int Port() const;

  // Conversations begun and frames echoed so far.
  int Conversations() const;
  long Echoed() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace devserver
