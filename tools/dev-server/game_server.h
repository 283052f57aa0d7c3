// The game server's stand-in: accepts TCP connections on loopback and echoes every frame ("BM",
// a little-endian 32-bit payload length, ten zero bytes, the payload) back as it came, encrypted
// or not. A frame with another magic, or a negative length, closes that connection. Tests order
// faults by injecting bytes or closing connections.
#pragma once

#include <memory>
#include <string>

namespace devserver {

class GameServer {
 public:
  GameServer();
  ~GameServer();

  // Listens on `address` of loopback (`port` 0 picks a free one) and gives the port. Throws when
  // it is taken. After Stop it may start again, on the same port: in between, connecting is
  // refused.
  int Start(int port = 0, const std::string& address = "127.0.0.1");
  void Stop();
  int Port() const;

  // Any thread. Writes the bytes, as they stand, to every open connection.
  void Inject(const std::string& bytes);
  // Any thread. Closes every open connection; the server goes on accepting.
  void CloseConnections();
  // Connections accepted so far.
  int Accepted() const;
  // Frames echoed so far, on all connections.
  long Echoed() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace devserver
