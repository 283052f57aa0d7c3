// The game server's stand-in over WebSocket, with or without TLS: every message that a client
// sends comes back to it unchanged, of the same kind. A test embeds it and closes its
// connections when it wants to see how the client takes a server's close.
#pragma once

#include <memory>
#include <string>

namespace devserver {

class WebSocketEcho {
 public:
  // Without files, plain WebSocket; with a PEM certificate chain and key, WebSocket over TLS.
  WebSocketEcho(const std::string& certificateFile = {}, const std::string& keyFile = {});
  // Stops, as Stop does.
  ~WebSocketEcho();
  WebSocketEcho(const WebSocketEcho&) = delete;
  WebSocketEcho& operator=(const WebSocketEcho&) = delete;

  // Listens on 127.0.0.1 (`port` 0 picks a free one) and gives "ws://127.0.0.1:port" or
  // "wss://127.0.0.1:port". Throws std::runtime_error when the port is taken or the files are bad.
  std::string Start(int port = 0);
  // Drops every connection and ends the server's thread.
  void Stop();

  // Any thread: sends a close frame with this code and reason on every open connection.
  void CloseConnections(int code, std::string reason);
  // Connections accepted and messages echoed so far.
  int Accepted() const;
  long Echoed() const;

 private:
  class Server;
  std::shared_ptr<Server> _server;
};

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files, valid for a day.
void WriteSelfSignedCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace devserver
