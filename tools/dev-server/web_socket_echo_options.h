// The command line of the WebSocket game servers: one without TLS always, one with TLS when a
// certificate is named (a self-signed one for 127.0.0.1 is made where none is yet).
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "tools/dev-server/web_socket_echo.h"

namespace devserver {

struct WebSocketEchoOptions {
  int wsPort = 0, wssPort = 0;
  std::string certificate, key;

  void AddTo(CLI::App& app) {
    app.add_option("--ws-port", wsPort,
                   "the port of the echoing WebSocket game server; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--wss-port", wssPort, "the same over TLS")->capture_default_str();
    app.add_option("--wss-certificate", certificate,
                   "a PEM certificate for the TLS game server, made self-signed for 127.0.0.1 "
                   "(with --wss-key) when the file does not exist");
    app.add_option("--wss-key", key, "the PEM key of that certificate");
  }

  // Starts the servers and prints where they listen.
  std::vector<std::unique_ptr<WebSocketEcho>> Start(std::ostream& out) const {
    std::vector<std::unique_ptr<WebSocketEcho>> echoes;
    echoes.push_back(std::make_unique<WebSocketEcho>());
    out << "game server listening on " << echoes.back()->Start(wsPort) << '\n' << std::flush;
    if (certificate.empty() != key.empty()) {
      throw std::invalid_argument("--wss-certificate and --wss-key go together");
    }
    if (!certificate.empty()) {
      if (!std::filesystem::exists(certificate)) WriteSelfSignedCertificate(certificate, key);
      echoes.push_back(std::make_unique<WebSocketEcho>(certificate, key));
      out << "game server listening on " << echoes.back()->Start(wssPort) << '\n' << std::flush;
    }
    return echoes;
  }
};

}  // namespace devserver
